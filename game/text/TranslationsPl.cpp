#include "game/text/TranslationTables.h"

namespace OmbrixDravlin::Game {

constinit const TranslationRow kPolishTranslations[kTranslationRowCount] = {
    {"Import a demo: choose the file", "Import dema: wybierz plik"},  // 0
    {"Save the recording", "Zapisz nagranie"},  // 1
    {"Name it: Save keeps it in My recordings, Discard drops it.", "Nazwij je: Zapisz trzyma je w Moich nagraniach, Odrzuć je usuwa."},  // 2
    {"Discard", "Odrzuć"},  // 3
    {"Discard the recording? Press Discard again.", "Odrzucić nagranie? Naciśnij Odrzuć jeszcze raz."},  // 4
    {"The recording was discarded.", "Nagranie zostało odrzucone."},  // 5
    {"The recording could not be saved.", "Nie udało się zapisać nagrania."},  // 6
    {"Saved in My recordings: {0}.", "Zapisano w Moich nagraniach: {0}."},  // 7
    {"Recordings are made in a mission with Pause > Record and kept in My recordings.", "Nagrania robisz w misji przez Pauza > Nagraj; trafiają do Moich nagrań."},  // 8
    {"A recording of an older version cannot be a menu demo.", "Nagranie ze starszej wersji nie może być demem menu."},  // 9
    {"Add file", "Dodaj plik"},  // 10
    {"Choose a recording first.", "Najpierw wybierz nagranie."},  // 11
    {"Delete", "Usuń"},  // 12
    {"Delete {0}? Press Delete again.", "Usunąć {0}? Naciśnij Usuń jeszcze raz."},  // 13
    {"It is the file {0}.", "To plik {0}."},  // 14
    {"It played differently than it was recorded.", "Odtworzyło się inaczej, niż zostało nagrane."},  // 15
    {"Menu demo", "Demo menu"},  // 16
    {"Menu demo: choose the position for {0}", "Demo menu: wybierz pozycję dla {0}"},  // 17
    {"My recordings", "Moje nagrania"},  // 18
    {"My recordings, Export, Name or Original; record in a mission: Pause > Record.", "Moje nagrania, Eksportuj, Nazwij lub Oryginał; nagrywaj w misji: Pauza > Nagraj."},  // 19
    {"Recorded with an older version: it may play differently.", "Nagrane starszą wersją: może działać inaczej."},  // 20
    {"Rename", "Zmień nazwę"},  // 21
    {"The recording could not be renamed. Use a name with a letter or digit.", "Nie udało się zmienić nazwy. Użyj nazwy z literą lub cyfrą."},  // 22
    {"older version: may play differently", "starsza wersja: może działać inaczej"},  // 23
    {"Play", "Graj"},  // 24
    {"Home", "Menu"},  // 25
    {"Back", "Wstecz"},  // 26
    {"Restart", "Od nowa"},  // 27
    {"Continue", "Kontynuuj"},  // 28
    {"Setup", "Opcje"},  // 29
    {"Sound effects", "Efekty dźwiękowe"},  // 30
    {"Jump button on the right", "Przycisk skoku po prawej"},  // 31
    {"Automatic zoom on action", "Automatyczny zoom przy akcji"},  // 32
    {"Accelerometer", "Akcelerometr"},  // 33
    {"{0} :\nErase progress", "{0}:\nWymaż postęp"},  // 34
    {"Player {0}", "Gracz {0}"},  // 35
    {"Main gates : {0}/12", "Główne bramy: {0}/12"},  // 36
    {"Secondary gates : {0}/52", "Boczne bramy: {0}/52"},  // 37
    {"Mirvo : {0}", "Mirvo: {0}"},  // 38
    {" : {0} gate", ": {0} brama"},  // 39
    {" : {0} gates", ": {0} bramy|: {0} bram"},  // 40
    {"Ombrix", "Paczka"},  // 41
    {"Help", "Pomoc"},  // 42
    {"Window", "Okno"},  // 43
    {"Fullscreen", "Pełny ekran"},  // 44
    {"Exit", "Wyjście"},  // 45
    {"Demo", "Demo"},  // 46
    {"Demos", "Dema"},  // 47
    {"3D World", "Świat 3D"},  // 48
    {"Editor", "Edytor"},  // 49
    {"Loading", "Wczytywanie"},  // 50
    {"Record", "Nagraj"},  // 51
    {"Original", "Oryginał"},  // 52
    {"Nickname", "Pseudonim"},  // 53
    {"Music", "Muzyka"},  // 54
    {"Sensitivity", "Czułość"},  // 55
    {"3D terrain", "Teren 3D"},  // 56
    {"3D effects\n{0}", "Efekty 3D\n{0}"},  // 57
    {"Off", "Wył."},  // 58
    {"Low", "Niskie"},  // 59
    {"Medium", "Średnie"},  // 60
    {"High", "Wysokie"},  // 61
    {"Ultra", "Ultra"},  // 62
    {"Frame rate: {0} fps", "Klatki na sekundę: {0}"},  // 63
    {"Auto", "Auto"},  // 64
    {"Textures: {0}\n(next start)", "Tekstury: {0}\n(od następnego startu)"},  // 65
    {"Fire", "Strzał"},  // 66
    {"Thank you for playing Ombrix Dravlin!", "Dzięki za grę w Ombrix Dravlin!"},  // 67
    {"We hope Mirvo's ombrix was as much fun to play as to build.", "Mamy nadzieję, że paczka Mirva bawiła cię tak jak nas jej budowa."},  // 68
    {"Made by the Ombrix Dravlin team.", "Stworzył zespół Ombrix Dravlin."},  // 69
    {"A key, a click or a button closes the game.", "Klawisz, kliknięcie lub przycisk zamyka grę."},  // 70
    {"Ombrix Dravlin - Controls", "Ombrix Dravlin - Sterowanie"},  // 71
    {"KEYBOARD", "KLAWIATURA"},  // 72
    {"GAMEPAD", "GAMEPAD"},  // 73
    {"MOUSE", "MYSZ"},  // 74
    {"W / Up: walk forward", "W / Góra: idź naprzód"},  // 75
    {"A D / Left Right: turn", "A D / Lewo Prawo: obrót"},  // 76
    {"S / Down: turn around, then walk", "S / Dół: zawróć, potem idź"},  // 77
    {"Left Ctrl: jump / helicopter up", "Lewy Ctrl: skok / helikopter w górę"},  // 78
    {"Space: action / enter / leave", "Spacja: akcja / wsiądź / wysiądź"},  // 79
    {"F: vehicle glue; Ctrl: tank glue", "F: klej pojazdu; Ctrl: klej czołgu"},  // 80
    {"X / Right Ctrl: back up", "X / Prawy Ctrl: cofanie"},  // 81
    {"Left Shift: crouch / dive", "Lewy Shift: kucnij / zanurz się"},  // 82
    {"Crouch + S / Down: pull crate", "Kucanie + S / Dół: ciągnij skrzynię"},  // 83
    {"Right Shift: look / helicopter up", "Prawy Shift: rozgląd / helikopter w górę"},  // 84
    {"Esc: pause / continue", "Esc: pauza / kontynuuj"},  // 85
    {"Enter: Play / Continue", "Enter: Graj / Kontynuuj"},  // 86
    {"F1: show / hide this help", "F1: pokaż / ukryj tę pomoc"},  // 87
    {"F3: first / third person", "F3: pierwsza / trzecia osoba"},  // 88
    {"F11: full screen", "F11: pełny ekran"},  // 89
    {"F5 / F4 / F6: speed 1x / 1.5x / 2x", "F5 / F4 / F6: prędkość 1x / 1,5x / 2x"},  // 90
    {"Tab: slow / normal speed", "Tab: wolna / normalna prędkość"},  // 91
    {"F12: cheat menu", "F12: menu kodów"},  // 92
    {"F7 / F8: faster (quick cheat)", "F7 / F8: szybciej (szybki kod)"},  // 93
    {"Left stick / D-pad: walk, turn", "Lewa gałka / D-pad: chodzenie, obrót"},  // 94
    {"Down: turn around, then walk", "Dół: zawróć, potem idź"},  // 95
    {"A: jump / helicopter up", "A: skok / helikopter w górę"},  // 96
    {"A: Play / Continue in menus", "A: Graj / Kontynuuj w menu"},  // 97
    {"B / X: action / enter / leave", "B / X: akcja / wsiądź / wysiądź"},  // 98
    {"LT (1 s): cheat keyboard", "LT (1 s): klawiatura kodów"},  // 99
    {"RT: vehicle glue shot / drop", "RT: strzał klejem pojazdu / upuść"},  // 100
    {"RB: back up", "RB: cofanie"},  // 101
    {"LB: crouch / dive", "LB: kucnij / zanurz się"},  // 102
    {"LB + Down: pull crate", "LB + Dół: ciągnij skrzynię"},  // 103
    {"Y: look up", "Y: patrz w górę"},  // 104
    {"Start / Back: pause / continue", "Start / Back: pauza / kontynuuj"},  // 105
    {"Left click: menu buttons", "Lewy klik: przyciski menu"},  // 106
    {"Hold left + drag: look around", "Trzymaj lewy + przeciągnij: rozgląd"},  // 107
    {"Walking returns the camera", "Chodzenie przywraca kamerę"},  // 108
    {"Touch Fire: tank / helicopter glue", "Dotknij Strzał: klej czołgu / helikoptera"},  // 109
    {"Touch controls: touch screens only", "Sterowanie dotykowe: tylko ekrany dotykowe"},  // 110
    {"Type help: cheats explained", "Wpisz help: kody wyjaśnione"},  // 111
    {"Cheats disabled", "Kody wyłączone"},  // 112
    {"[Close]", "[Zamknij]"},  // 113
    {"Game paused - F1 or Esc to close", "Gra wstrzymana - F1 lub Esc zamyka"},  // 114
    {"Name: {0}", "Nazwa: {0}"},  // 115
    {"Delete it? Click its bin again.", "Usunąć? Kliknij jeszcze raz jego kosz."},  // 116
    {"Export", "Eksportuj"},  // 117
    {"Import", "Importuj"},  // 118
    {"Name", "Nazwij"},  // 119
    {"Shift", "Shift"},  // 120
    {"Del", "Usuń"},  // 121
    {"Space", "Spacja"},  // 122
    {"Cancel", "Anuluj"},  // 123
    {"Version {0}", "Wersja {0}"},  // 124
    {"Message", "Wiadomość"},  // 125
    {"Sure?", "Na pewno?"},  // 126
    {"REC", "REC"},  // 127
    {"Nickname:  {0}", "Pseudonim:  {0}"},  // 128
    {"Shown in the menu and in the network game. Empty: {0}.", "Widoczny w menu i w grze sieciowej. Pusty: {0}."},  // 129
    {"OK or Enter keeps it, Cancel or Escape leaves it as it was.", "OK lub Enter go zapisuje, Anuluj lub Esc zostawia, jak był."},  // 130
    {"{0}'s nickname", "{0}: pseudonim"},  // 131
    {"Watching {0}  ({1} life)", "Oglądasz: {0}  ({1} życie)"},  // 132
    {"Watching {0}  ({1} lives)", "Oglądasz: {0}  ({1} życia)|Oglądasz: {0}  ({1} żyć)"},  // 133
    {"Left / right: another player.  Space: the results.", "Lewo / prawo: inny gracz.  Spacja: wyniki."},  // 134
    {"The others play on: time left {0} (the host waits for the end).", "Inni grają dalej: zostało {0} (gospodarz czeka na koniec)."},  // 135
    {"Not created: {0}", "Nie utworzono: {0}"},  // 136
    {"Mission {0}: the world as shipped again.", "Misja {0}: świat znów jak oryginalny."},  // 137
    {"Mission {0}: the world as shipped from the next start.", "Misja {0}: oryginalny świat od następnego startu."},  // 138
    {"Recorded", "Nagrane"},  // 139
    {"Shipped", "Oryginał"},  // 140
    {"Empty", "Puste"},  // 141
    {"Ombrix {0}", "Paczka {0}"},  // 142
    {"Mission {0}", "Misja {0}"},  // 143
    {"(unplayable)", "(niegrywalne)"},  // 144
    {"Click a position to export its demo.", "Kliknij pozycję, by wyeksportować jej demo."},  // 145
    {"Click a recorded position to name its demo.", "Kliknij nagraną pozycję, by nazwać jej demo."},  // 146
    {"Position {0} plays its shipped demo again.", "Pozycja {0} znów odtwarza oryginalne demo."},  // 147
    {"Type its name or use the keys: OK keeps it, Cancel leaves it.", "Wpisz nazwę lub użyj klawiszy: OK ją zapisuje, Anuluj zostawia."},  // 148
    {"Position {0}: a name needs a letter or a digit; it was left as it was.", "Pozycja {0}: nazwa wymaga litery lub cyfry; pozostała bez zmian."},  // 149
    {"Position {0} is named {1}.", "Pozycja {0} nazywa się {1}."},  // 150
    {"Position {0} could not be named.", "Nie udało się nazwać pozycji {0}."},  // 151
    {"Name the demo in position {0}", "Nazwij demo na pozycji {0}"},  // 152
    {"Name a demo: choose its position", "Nazwij demo: wybierz jego pozycję"},  // 153
    {"Export a demo: choose its position", "Eksport dema: wybierz jego pozycję"},  // 154
    {"The demo positions", "Pozycje dem"},  // 155
    {"Record a demo: choose its position", "Nagraj demo: wybierz jego pozycję"},  // 156
    {"Put .odemo files in {0}/ to import them.", "Włóż pliki .odemo do {0}/, by je zaimportować."},  // 157
    {"ombrix {0}, {1} s", "paczka {0}, {1} s"},  // 158
    {"mission {0}, {1} s", "misja {0}, {1} s"},  // 159
    {"Choose a .odemo file: it is listed here.", "Wybierz plik .odemo: pojawi się tutaj."},  // 160
    {"Position {0} has no recording of yours to name.", "Pozycja {0} nie ma twojego nagrania do nazwania."},  // 161
    {"The recording in position {0} cannot be read.", "Nie można odczytać nagrania na pozycji {0}."},  // 162
    {"Position {0} has no demo to export.", "Pozycja {0} nie ma dema do eksportu."},  // 163
    {"Demo {0} exported: downloaded as {1}.", "Demo {0} wyeksportowane: pobrane jako {1}."},  // 164
    {"Demo {0} exported to {1}.", "Demo {0} wyeksportowane do {1}."},  // 165
    {"{0} cannot be imported: {1}.", "Nie można zaimportować {0}: {1}."},  // 166
    {"Position {0} plays {1} now.", "Pozycja {0} odtwarza teraz {1}."},  // 167
    {"The demo could not be recorded.", "Nie udało się nagrać dema."},  // 168
    {"missing", "brak pliku"},  // 169
    {"damaged or not a demo", "uszkodzone lub to nie demo"},  // 170
    {"another demo format", "inny format dema"},  // 171
    {"recorded with another simulation revision", "nagrane z inną wersją symulacji"},  // 172
    {"its world is missing", "brak jego świata"},  // 173
    {"plays from its own world copy", "gra z własnej kopii świata"},  // 174
    {"its world has changed", "jego świat się zmienił"},  // 175
    {"unknown", "nieznany"},  // 176
    {"Multiplayer", "Gra wieloosobowa"},  // 177
    {"Yellow", "Żółty"},  // 178
    {"Orange", "Pomarańczowy"},  // 179
    {"Blue", "Niebieski"},  // 180
    {"Green", "Zielony"},  // 181
    {"Available games on the network :", "Dostępne gry w sieci:"},  // 182
    {"Join selected game", "Dołącz do wybranej gry"},  // 183
    {"New game", "Nowa gra"},  // 184
    {"Update list", "Odśwież listę"},  // 185
    {"Player list :", "Lista graczy:"},  // 186
    {"Chat zone :", "Czat:"},  // 187
    {"Send message", "Wyślij wiadomość"},  // 188
    {"Ready ?", "Gotowy?"},  // 189
    {"Congratulations, you won, you're the only survivor!", "Gratulacje, wygrałeś, jesteś jedynym, który przetrwał!"},  // 190
    {"<<<<    P A U S E    >>>>", "<<<<    P A U Z A    >>>>"},  // 191
    {"Time is up !", "Czas minął!"},  // 192
    {"Time is up ! You won: the most lives left.", "Czas minął! Wygrałeś: zostało ci najwięcej żyć."},  // 193
    {"Time is up ! You share the first place.", "Czas minął! Dzielisz pierwsze miejsce."},  // 194
    {"Server: none", "Serwer: brak"},  // 195
    {"Host address: none", "Adres gospodarza: brak"},  // 196
    {"Mission #{0}", "Misja nr {0}"},  // 197
    {"{0} has left the game ...", "{0} opuścił grę ..."},  // 198
    {"{0} has been just knocked out ...", "{0} został właśnie znokautowany ..."},  // 199
    {"{0} has no life left !", "{0} nie ma już żyć!"},  // 200
    {"{0} has only one more life left !", "{0} ma już tylko jedno życie!"},  // 201
    {"{0} has {1} lives left !", "{0} ma jeszcze {1} życia!|{0} ma jeszcze {1} żyć!"},  // 202
    {"{0} got {1} !", "{0} trafił {1}!"},  // 203
    {"You got {0} !", "Trafiłeś {0}!"},  // 204
    {"{0} got you !", "{0} trafił ciebie!"},  // 205
    {"My world {0}", "Mój świat {0}"},  // 206
    {"This version has no network game.", "Ta wersja nie ma gry sieciowej."},  // 207
    {"No multiplayer world is installed.", "Nie zainstalowano świata do gry wieloosobowej."},  // 208
    {"Not a server: {0} ({1}).", "To nie serwer: {0} ({1})."},  // 209
    {"Say:  {0}", "Powiedz:  {0}"},  // 210
    {"Time left {0}", "Zostało {0}"},  // 211
    {"the host does not answer", "gospodarz nie odpowiada"},  // 212
    {"The game did not take us (full, or another version).", "Gra nas nie przyjęła (pełna lub inna wersja)."},  // 213
    {"The network game ended: {0}.", "Gra sieciowa zakończona: {0}."},  // 214
    {"Server:  {0}", "Serwer:  {0}"},  // 215
    {"The gamer services server for internet games: its name or address, :port if not 47831.", "Serwer usług gracza dla gier internetowych: nazwa lub adres, :port, jeśli nie 47831."},  // 216
    {"Empty: none. OK keeps it; the game uses it from its next start.", "Pusty: brak. OK go zapisuje; gra użyje go od następnego startu."},  // 217
    {"Host address:  {0}", "Adres gospodarza:  {0}"},  // 218
    {"Its IP address or name (192.168.1.20, a ZeroTier address, a router's address).", "Jego adres IP lub nazwa (192.168.1.20, adres ZeroTier, adres routera)."},  // 219
    {"Empty: the local network only. OK keeps it.", "Pusty: tylko sieć lokalna. OK go zapisuje."},  // 220
    {"You play as {0}.", "Grasz jako {0}."},  // 221
    {"Signing in as {0} ...", "Logowanie jako {0} ..."},  // 222
    {"Server: {0}", "Serwer: {0}"},  // 223
    {"Sign in at the server", "Zaloguj się na serwerze"},  // 224
    {"Internet games (local: here)", "Gry internetowe (lokalne: tutaj)"},  // 225
    {"Local games (internet: here)", "Gry lokalne (internetowe: tutaj)"},  // 226
    {"Host address: {0}", "Adres gospodarza: {0}"},  // 227
    {"Available games on the internet :", "Dostępne gry w internecie:"},  // 228
    {"No game found yet. Make a new one, or wait for one.", "Nie znaleziono jeszcze gry. Załóż nową lub poczekaj na jakąś."},  // 229
    {"World: {0}", "Świat: {0}"},  // 230
    {"Receiving the host's world ... {0} %", "Odbieranie świata gospodarza ... {0} %"},  // 231
    {"  (host)", "  (gospodarz)"},  // 232
    {"  (you)", "  (ty)"},  // 233
    {"playing", "gra"},  // 234
    {"Ready", "Gotowy"},  // 235
    {"1st", "1."},  // 236
    {"2nd", "2."},  // 237
    {"3rd", "3."},  // 238
    {"4th", "4."},  // 239
    {"Lives: {0}", "Życia: {0}"},  // 240
    {"Time limit: none", "Limit czasu: brak"},  // 241
    {"Time limit: {0} min", "Limit czasu: {0} min"},  // 242
    {"Waiting for the host ...", "Czekanie na gospodarza ..."},  // 243
    {"Start when every player is ready (two at least).", "Zacznij, gdy każdy gracz jest gotowy (co najmniej dwóch)."},  // 244
    {"Colour", "Kolor"},  // 245
    {"Start", "Rozpocznij"},  // 246
    {"Leave", "Wyjdź"},  // 247
    {"Not an address: {0} ({1}).", "To nie adres: {0} ({1})."},  // 248
    {"Games are searched on the local network.", "Gry są szukane w sieci lokalnej."},  // 249
    {"Games are searched at {0} too.", "Gry są szukane także na {0}."},  // 250
    {"Games on the internet, through the server.", "Gry w internecie, przez serwer."},  // 251
    {"Games on the local network.", "Gry w sieci lokalnej."},  // 252
    {"Could not join that game.", "Nie udało się dołączyć do tej gry."},  // 253
    {"The world {0} could not be started.", "Nie udało się uruchomić świata {0}."},  // 254
    {"Mission #{0} could not be started.", "Nie udało się uruchomić misji nr {0}."},  // 255
    {"Back in the match !", "Z powrotem w meczu!"},  // 256
    {"{0} kill, ", "{0} trafienie, "},  // 257
    {"{0} kills, ", "{0} trafienia, |{0} trafień, "},  // 258
    {"{0} death", "{0} śmierć"},  // 259
    {"{0} deaths", "{0} śmierci|{0} śmierci"},  // 260
    {"{0} could not be read.", "Nie można odczytać {0}."},  // 261
    {"{0} is back !", "{0} wrócił!"},  // 262
    {"No server: the local network only (from the next start).", "Bez serwera: tylko sieć lokalna (od następnego startu)."},  // 263
    {"The server {0} is used from the game's next start.", "Serwer {0} będzie używany od następnego startu gry."},  // 264
    {"the host left", "gospodarz wyszedł"},  // 265
    {"removed by the host", "usunięty przez gospodarza"},  // 266
    {"signed out", "wylogowano"},  // 267
    {"the connection was lost", "utracono połączenie"},  // 268
    {"the network could not start: {0}", "nie udało się uruchomić sieci: {0}"},  // 269
    {"no sign-in: {0}", "brak logowania: {0}"},  // 270
    {"no search: {0}", "brak wyszukiwania: {0}"},  // 271
    {"search failed: {0}", "wyszukiwanie nieudane: {0}"},  // 272
    {"the game could not be created: {0}", "nie udało się utworzyć gry: {0}"},  // 273
    {"could not join: {0}", "nie można dołączyć: {0}"},  // 274
    {"this build has no network game", "ta wersja nie ma gry sieciowej"},  // 275
    {"Main hub", "Główny hub"},  // 276
    {"Bonus world", "Świat bonusowy"},  // 277
    {"World {0}", "Świat {0}"},  // 278
    {"World {0}, mission {1}", "Świat {0}, misja {1}"},  // 279
    {"World {0} could not be exported.", "Nie udało się wyeksportować świata {0}."},  // 280
    {"Slot {0} has no world.", "Slot {0} nie ma świata."},  // 281
    {"World {0} exported: downloaded as {1}.", "Świat {0} wyeksportowany: pobrany jako {1}."},  // 282
    {"World {0} exported to {1}.", "Świat {0} wyeksportowany do {1}."},  // 283
    {"World {0} has no backup.", "Świat {0} nie ma kopii zapasowej."},  // 284
    {"World {0} is back as it was.", "Świat {0} wrócił do stanu sprzed zmian."},  // 285
    {"World {0}: backup restored. Again: an older one.", "Świat {0}: kopia przywrócona. Jeszcze raz: starsza."},  // 286
    {"Imported: on the right; a click copies it into a slot.", "Zaimportowane: po prawej; klik kopiuje do slotu."},  // 287
    {"Click a world to bring back its backup.", "Kliknij świat, by przywrócić jego kopię."},  // 288
    {"Click a world to export it.", "Kliknij świat, by go wyeksportować."},  // 289
    {"Choose a .vwr file: it is listed on the right.", "Wybierz plik .vwr: pojawi się po prawej."},  // 290
    {"Put .vwr files in {0}/: they are listed on the right.", "Włóż pliki .vwr do {0}/: pojawią się po prawej."},  // 291
    {"World {0} deleted (Backups brings it back).", "Świat {0} usunięty (Kopie go przywracają)."},  // 292
    {"3D World Editor - Player {0}", "Edytor światów 3D - Gracz {0}"},  // 293
    {"New world", "Nowy świat"},  // 294
    {"Delete?", "Usunąć?"},  // 295
    {"Restore", "Przywróć"},  // 296
    {"No backup", "Brak kopii"},  // 297
    {"Backups", "Kopie"},  // 298
    {"Other worlds", "Inne światy"},  // 299
    {"(no free slot)", "(brak wolnego slotu)"},  // 300
    {"(click: copy to a slot)", "(klik: kopia do slotu)"},  // 301
    {"Delete {0}? Click its bin again.", "Usunąć {0}? Kliknij jeszcze raz kosz."},  // 302
    {"{0} could not be deleted.", "Nie udało się usunąć {0}."},  // 303
    {"{0} deleted.", "Usunięto {0}."},  // 304
    {"Type its name or use the keys: OK keeps it, Cancel leaves it as it was.", "Wpisz nazwę lub użyj klawiszy: OK ją zapisuje, Anuluj zostawia, jak była."},  // 305
    {"The ombrix has no name now.", "Paczka nie ma teraz nazwy."},  // 306
    {"Named {0}.", "Nazwano {0}."},  // 307
    {"The name could not be kept.", "Nie udało się zapisać nazwy."},  // 308
    {"Nothing to export: the ombrix has no place yet.", "Nic do eksportu: paczka nie ma jeszcze miejsca."},  // 309
    {" ({0} demo with it)", " (z {0} demem)"},  // 310
    {" ({0} demos with it)", " (z {0} demami)"},  // 311
    {"Ombrix exported: downloaded as {0}{1}.", "Paczka wyeksportowana: pobrana jako {0}{1}."},  // 312
    {"Ombrix exported to {0}{1}.", "Paczka wyeksportowana do {0}{1}."},  // 313
    {"Choose a .ombrix file: it is listed on the right.", "Wybierz plik .ombrix: pojawi się po prawej."},  // 314
    {"Put .ombrix files in {0}/: they are listed on the right.", "Włóż pliki .ombrix do {0}/: pojawią się po prawej."},  // 315
    {"{0} has no backup.", "{0} nie ma kopii zapasowej."},  // 316
    {"{0} is back.", "{0} wrócił."},  // 317
    {"{0} is back as it was.", "{0} wrócił do stanu sprzed zmian."},  // 318
    {"{0}: backup restored. Again: an older one.", "{0}: kopia przywrócona. Jeszcze raz: starsza."},  // 319
    {"The file is listed on the right: two clicks make it this ombrix.", "Plik jest po prawej: dwa kliknięcia robią z niego tę paczkę."},  // 320
    {"The ombrix has no place to delete.", "Paczka nie ma miejsca do usunięcia."},  // 321
    {"Delete the whole ombrix? Click again (Import brings it back).", "Usunąć całą paczkę? Kliknij znowu (Importuj ją przywraca)."},  // 322
    {"The ombrix could not be kept first: nothing was deleted.", "Nie udało się najpierw zachować paczki: nic nie usunięto."},  // 323
    {"Ombrix deleted, kept as {0} (Import brings it back).", "Paczka usunięta, zachowana jako {0} (Importuj ją przywraca)."},  // 324
    {"Click a place to bring back its backup.", "Kliknij miejsce, by przywrócić jego kopię."},  // 325
    {"Replace this ombrix with {0}? Click it again.", "Zastąpić tę paczkę przez {0}? Kliknij ją znowu."},  // 326
    {"{0} is not a ombrix this game can read.", "{0} to nie paczka, którą ta gra umie odczytać."},  // 327
    {"{0} place", "{0} miejsce"},  // 328
    {"{0} places", "{0} miejsca|{0} miejsc"},  // 329
    {"{0}: {1} imported (Backups brings back the old ones).", "{0}: {1} zaimportowano (Kopie przywracają stare)."},  // 330
    {"{0}: {1} and {2} (Pause > Record > Import) imported.", "{0}: {1} i {2} (Pauza > Nagraj > Importuj) zaimportowano."},  // 331
    {"{0} demo", "{0} demo"},  // 332
    {"{0} demos", "{0} dema|{0} dem"},  // 333
    {"{0} deleted (Backups brings it back).", "{0} usunięto (Kopie to przywracają)."},  // 334
    {" - Player {0}", " - Gracz {0}"},  // 335
    {"(click: name it)", "(klik: nazwij)"},  // 336
    {"New", "Nowe"},  // 337
    {"Hub", "Hub"},  // 338
    {"Bonus", "Bonus"},  // 339
    {"Hub {0}", "Hub {0}"},  // 340
    {"Worlds (a click selects one)", "Światy (klik wybiera jeden)"},  // 341
    {"World {0}: its hub and missions", "Świat {0}: jego hub i misje"},  // 342
    {"Your own ombrix, played from the main menu's Ombrix button.", "Twoja własna paczka, grana przyciskiem Paczka w menu głównym."},  // 343
    {"Main hub: world signs 1-14 lead to the worlds.", "Główny hub: znaki światów 1-14 prowadzą do światów."},  // 344
    {"World hub: mission signs 1-8, a door beside each but the first opens when the one before is won; the golden key ends the world. The return sign leads back.", "Hub świata: znaki misji 1-8, drzwi przy każdym oprócz pierwszego otwierają się po wygraniu poprzedniej; złoty klucz kończy świat. Znak powrotu prowadzi z powrotem."},  // 345
    {"Faint: not made yet; a click makes it. The bin deletes (two clicks); Backups brings it back.", "Blade: jeszcze niezrobione; klik je tworzy. Kosz usuwa (dwa kliknięcia); Kopie to przywracają."},  // 346
    {"Import a ombrix", "Importuj paczkę"},  // 347
    {"No .ombrix file to import yet.", "Brak jeszcze pliku .ombrix do importu."},  // 348
    {"Replace? Click again", "Zastąpić? Kliknij znowu"},  // 349
    {"Delete? Its bin again", "Usunąć? Znów jego kosz"},  // 350
    {"Delete all? Again", "Usunąć wszystko? Znów"},  // 351
    {"Delete ombrix", "Usuń paczkę"},  // 352
    {"Save", "Zapisz"},  // 353
    {"Undo", "Cofnij"},  // 354
    {"Redo", "Ponów"},  // 355
    {"Select 3D", "Zaznaczenie 3D"},  // 356
    {"Remove", "Usuń"},  // 357
    {"Turn", "Obróć"},  // 358
    {"Variant", "Wariant"},  // 359
    {"Pick object", "Wybierz obiekt"},  // 360
    {"Set end", "Ustaw koniec"},  // 361
    {"Next field", "Następne pole"},  // 362
    {"Value +", "Wartość +"},  // 363
    {"Value -", "Wartość -"},  // 364
    {"Delete obj", "Usuń obiekt"},  // 365
    {"Copy box", "Kopiuj blok"},  // 366
    {"Paste", "Wklej"},  // 367
    {"Turn copy", "Obróć kopię"},  // 368
    {"Mirror", "Lustro"},  // 369
    {"Box fill", "Wypełnij blok"},  // 370
    {"Keep", "Zachowaj"},  // 371
    {"Reset XYZ", "Zeruj XYZ"},  // 372
    {"Stop", "Stop"},  // 373
    {"Close tools", "Zamknij narzędzia"},  // 374
    {"Tools", "Narzędzia"},  // 375
    {"Move", "Przesuń"},  // 376
    {"Up", "Góra"},  // 377
    {"Down", "Dół"},  // 378
    {"Y: fly  A: click", "Y: lot  A: klik"},  // 379
    {"Y: pointer  A: place  X: remove", "Y: wskaźnik  A: połóż  X: usuń"},  // 380
    {"PLACE", "POŁÓŻ"},  // 381
    {"Not yet implemented.", "Jeszcze niezaimplementowane."},  // 382
    {"{0} start X:{1} Y:{2} Z:{3}", "Start {0} X:{1} Y:{2} Z:{3}"},  // 383
    {"Red selection X:{0} Y:{1} Z:{2}", "Czerwone zaznaczenie X:{0} Y:{1} Z:{2}"},  // 384
    {"{0} Mirvo: O turns, DEL removes", "Mirvo {0}: O obraca, DEL usuwa"},  // 385
    {"NOT SAVED: the file on disk is unchanged", "NIE ZAPISANO: plik na dysku jest bez zmian"},  // 386
    {"Selection {0} x {1} x {2}: PLACE fills, remove clears, Cancel clears selection", "Zaznaczenie {0} x {1} x {2}: POŁÓŻ wypełnia, usuń czyści, Anuluj kasuje zaznaczenie"},  // 387
    {"Click where it goes (its end). ESC or a click on it: it stays.", "Kliknij, gdzie ma iść (jego koniec). ESC lub klik na nim: zostaje."},  // 388
    {"C again on the other corner: copied. ESC: cancel", "C znów w drugim rogu: skopiowano. ESC: anuluj"},  // 389
    {"F again on the other corner: filled. ESC: cancel", "F znów w drugim rogu: wypełniono. ESC: anuluj"},  // 390
    {", turned {0}", ", obrócone {0}"},  // 391
    {", mirrored", ", odbite"},  // 392
    {"PASTING {0}: a click stamps it at the red preview", "WKLEJANIE {0}: klik odbija je w czerwonym podglądzie"},  // 393
    {"CTRL+click: keeps what is under its air  Q: turn  X: mirror  P/ESC: stop", "CTRL+klik: zachowuje, co jest pod jego powietrzem  Q: obróć  X: odbij  P/ESC: koniec"},  // 394
    {"Copied {0}. P: paste it", "Skopiowano {0}. P: wklej"},  // 395
    {"LEFT CLICK/PLACE: cyan preview   DEL/MIDDLE: remove red selection", "LEWY KLIK/POŁÓŻ: błękitny podgląd   DEL/ŚRODKOWY: usuń czerwone zaznaczenie"},  // 396
    {"Click the block just placed again: its next variant", "Kliknij znów właśnie położony blok: jego następny wariant"},  // 397
    {"V: next variant of the aimed block   CTRL+click: no cycling", "V: następny wariant celowanego bloku   CTRL+klik: bez przełączania"},  // 398
    {"O: turn the aimed tile, model, object or decor", "O: obróć celowany kafel, model, obiekt lub dekorację"},  // 399
    {"Lift or creature: place it, then click where it goes", "Winda lub stwór: połóż, potem kliknij, gdzie ma iść"},  // 400
    {"G: pick object/Mirvo start  T: object end  TAB +/-: values  DEL: remove", "G: wybierz obiekt/start Mirva  T: koniec obiektu  TAB +/-: wartości  DEL: usuń"},  // 401
    {"F: box fill  ESC: cancel  U/R: undo/redo  ENTER: save", "F: wypełnij blok  ESC: anuluj  U/R: cofnij/ponów  ENTER: zapisz"},  // 402
    {"C C: copy a box (two corners)  P: paste it  Q: turn  X: mirror", "C C: kopiuj blok (dwa rogi)  P: wklej  Q: obróć  X: odbij"},  // 403
    {"M: music  ARROWS: background  RMB: look  WASD: fly  CTRL: up  SHIFT/Z: down", "M: muzyka  STRZAŁKI: tło  PPM: rozgląd  WASD: lot  CTRL: w górę  SHIFT/Z: w dół"},  // 404
    {"SPACE/PLACE: place   SHIFT + NUMPAD: extend a 3D selection", "SPACJA/POŁÓŻ: połóż   SHIFT + NUMPAD: rozszerz zaznaczenie 3D"},  // 405
    {"NUMPAD: fixed coordinate  NUMPAD5: aim again  H: hide keys", "NUMPAD: stała współrzędna  NUMPAD5: celuj znowu  H: ukryj klawisze"},  // 406
    {"H: keys", "H: klawisze"},  // 407
    {"Language", "Język"},  // 408
};
const std::uint64_t kPolishTranslationCount = kTranslationRowCount;

}  // namespace OmbrixDravlin::Game
