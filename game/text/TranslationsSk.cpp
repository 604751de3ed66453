#include "game/text/TranslationTables.h"

namespace OmbrixDravlin::Game {

constinit const TranslationRow kSlovakTranslations[kTranslationRowCount] = {
    {"Import a demo: choose the file", "Import dema: vyber súbor"},  // 0
    {"Save the recording", "Uložiť nahrávku"},  // 1
    {"Name it: Save keeps it in My recordings, Discard drops it.", "Pomenuj ju: Uložiť ju dá do Mojich nahrávok, Zahodiť ju zahodí."},  // 2
    {"Discard", "Zahodiť"},  // 3
    {"Discard the recording? Press Discard again.", "Zahodiť nahrávku? Stlač znova Zahodiť."},  // 4
    {"The recording was discarded.", "Nahrávka bola zahodená."},  // 5
    {"The recording could not be saved.", "Nahrávku sa nepodarilo uložiť."},  // 6
    {"Saved in My recordings: {0}.", "Uložené v Mojich nahrávkach: {0}."},  // 7
    {"Recordings are made in a mission with Pause > Record and kept in My recordings.", "Nahrávky vznikajú v misii cez Pauza > Nahrať a sú v Mojich nahrávkach."},  // 8
    {"A recording of an older version cannot be a menu demo.", "Nahrávka zo staršej verzie nemôže byť demom v menu."},  // 9
    {"Add file", "Pridať súbor"},  // 10
    {"Choose a recording first.", "Najprv vyber nahrávku."},  // 11
    {"Delete", "Vymazať"},  // 12
    {"Delete {0}? Press Delete again.", "Vymazať {0}? Stlač znova Vymazať."},  // 13
    {"It is the file {0}.", "Je to súbor {0}."},  // 14
    {"It played differently than it was recorded.", "Prehrala sa inak, než bola nahraná."},  // 15
    {"Menu demo", "Demo v menu"},  // 16
    {"Menu demo: choose the position for {0}", "Demo v menu: vyber pozíciu pre {0}"},  // 17
    {"My recordings", "Moje nahrávky"},  // 18
    {"My recordings, Export, Name or Original; record in a mission: Pause > Record.", "Moje nahrávky, Exportovať, Pomenovať alebo Pôvodné; nahrávaj v misii: Pauza > Nahrať."},  // 19
    {"Recorded with an older version: it may play differently.", "Nahrané staršou verziou: môže sa prehrať inak."},  // 20
    {"Rename", "Premenovať"},  // 21
    {"The recording could not be renamed. Use a name with a letter or digit.", "Nahrávku sa nepodarilo premenovať. Použi názov s písmenom alebo číslicou."},  // 22
    {"older version: may play differently", "staršia verzia: môže sa prehrať inak"},  // 23
    {"Play", "Hrať"},  // 24
    {"Home", "Domov"},  // 25
    {"Back", "Späť"},  // 26
    {"Restart", "Znova"},  // 27
    {"Continue", "Pokračovať"},  // 28
    {"Setup", "Nastavenia"},  // 29
    {"Sound effects", "Zvukové efekty"},  // 30
    {"Jump button on the right", "Tlačidlo skoku vpravo"},  // 31
    {"Automatic zoom on action", "Automatický zoom pri akcii"},  // 32
    {"Accelerometer", "Akcelerometer"},  // 33
    {"{0} :\nErase progress", "{0}:\nZmazať postup"},  // 34
    {"Player {0}", "Hráč {0}"},  // 35
    {"Main gates : {0}/12", "Hlavné brány: {0}/12"},  // 36
    {"Secondary gates : {0}/52", "Vedľajšie brány: {0}/52"},  // 37
    {"Mirvo : {0}", "Mirvo: {0}"},  // 38
    {" : {0} gate", ": {0} brána"},  // 39
    {" : {0} gates", ": {0} brány|: {0} brán"},  // 40
    {"Ombrix", "Sada"},  // 41
    {"Help", "Pomocník"},  // 42
    {"Window", "Okno"},  // 43
    {"Fullscreen", "Celá obrazovka"},  // 44
    {"Exit", "Koniec"},  // 45
    {"Demo", "Demo"},  // 46
    {"Demos", "Demá"},  // 47
    {"3D World", "3D svet"},  // 48
    {"Editor", "Editor"},  // 49
    {"Loading", "Načítava sa"},  // 50
    {"Record", "Nahrať"},  // 51
    {"Original", "Pôvodné"},  // 52
    {"Nickname", "Prezývka"},  // 53
    {"Music", "Hudba"},  // 54
    {"Sensitivity", "Citlivosť"},  // 55
    {"3D terrain", "3D terén"},  // 56
    {"3D effects\n{0}", "3D efekty\n{0}"},  // 57
    {"Off", "Vypnuté"},  // 58
    {"Low", "Nízke"},  // 59
    {"Medium", "Stredné"},  // 60
    {"High", "Vysoké"},  // 61
    {"Ultra", "Ultra"},  // 62
    {"Frame rate: {0} fps", "Snímky za sekundu: {0}"},  // 63
    {"Auto", "Auto"},  // 64
    {"Textures: {0}\n(next start)", "Textúry: {0}\n(ďalšie spustenie)"},  // 65
    {"Fire", "Strieľať"},  // 66
    {"Thank you for playing Ombrix Dravlin!", "Vďaka, že si hral Ombrix Dravlin!"},  // 67
    {"We hope Mirvo's ombrix was as much fun to play as to build.", "Dúfame, že ťa sada Mirva bavila hrať tak ako nás stavať."},  // 68
    {"Made by the Ombrix Dravlin team.", "Vytvoril tím Ombrix Dravlin."},  // 69
    {"A key, a click or a button closes the game.", "Kláves, kliknutie alebo tlačidlo hru zavrie."},  // 70
    {"Ombrix Dravlin - Controls", "Ombrix Dravlin - Ovládanie"},  // 71
    {"KEYBOARD", "KLÁVESNICA"},  // 72
    {"GAMEPAD", "GAMEPAD"},  // 73
    {"MOUSE", "MYŠ"},  // 74
    {"W / Up: walk forward", "W / Hore: chôdza vpred"},  // 75
    {"A D / Left Right: turn", "A D / Vľavo Vpravo: otáčanie"},  // 76
    {"S / Down: turn around, then walk", "S / Dole: otočka, potom chôdza"},  // 77
    {"Left Ctrl: jump / helicopter up", "Ľavý Ctrl: skok / vrtuľník hore"},  // 78
    {"Space: action / enter / leave", "Medzerník: akcia / nastúpiť / vystúpiť"},  // 79
    {"F: vehicle glue; Ctrl: tank glue", "F: lepidlo vozidla; Ctrl: lepidlo tanku"},  // 80
    {"X / Right Ctrl: back up", "X / Pravý Ctrl: cúvanie"},  // 81
    {"Left Shift: crouch / dive", "Ľavý Shift: prikrčiť sa / ponoriť sa"},  // 82
    {"Crouch + S / Down: pull crate", "Prikrčenie + S / Dole: ťahať debnu"},  // 83
    {"Right Shift: look / helicopter up", "Pravý Shift: rozhľad / vrtuľník hore"},  // 84
    {"Esc: pause / continue", "Esc: pauza / pokračovať"},  // 85
    {"Enter: Play / Continue", "Enter: Hrať / Pokračovať"},  // 86
    {"F1: show / hide this help", "F1: zobraziť / skryť tohto pomocníka"},  // 87
    {"F3: first / third person", "F3: prvá / tretia osoba"},  // 88
    {"F11: full screen", "F11: celá obrazovka"},  // 89
    {"F5 / F4 / F6: speed 1x / 1.5x / 2x", "F5 / F4 / F6: rýchlosť 1x / 1,5x / 2x"},  // 90
    {"Tab: slow / normal speed", "Tab: pomalá / normálna rýchlosť"},  // 91
    {"F12: cheat menu", "F12: menu cheatov"},  // 92
    {"F7 / F8: faster (quick cheat)", "F7 / F8: rýchlejšie (rýchly cheat)"},  // 93
    {"Left stick / D-pad: walk, turn", "Ľavá páčka / D-pad: chôdza, otáčanie"},  // 94
    {"Down: turn around, then walk", "Dole: otočka, potom chôdza"},  // 95
    {"A: jump / helicopter up", "A: skok / vrtuľník hore"},  // 96
    {"A: Play / Continue in menus", "A: Hrať / Pokračovať v menu"},  // 97
    {"B / X: action / enter / leave", "B / X: akcia / nastúpiť / vystúpiť"},  // 98
    {"LT (1 s): cheat keyboard", "LT (1 s): klávesnica cheatov"},  // 99
    {"RT: vehicle glue shot / drop", "RT: výstrel lepidla vozidla / pustiť"},  // 100
    {"RB: back up", "RB: cúvanie"},  // 101
    {"LB: crouch / dive", "LB: prikrčiť sa / ponoriť sa"},  // 102
    {"LB + Down: pull crate", "LB + Dole: ťahať debnu"},  // 103
    {"Y: look up", "Y: pohľad hore"},  // 104
    {"Start / Back: pause / continue", "Start / Back: pauza / pokračovať"},  // 105
    {"Left click: menu buttons", "Ľavý klik: tlačidlá menu"},  // 106
    {"Hold left + drag: look around", "Držať ľavé + ťahať: rozhľad"},  // 107
    {"Walking returns the camera", "Chôdza vráti kameru"},  // 108
    {"Touch Fire: tank / helicopter glue", "Dotyk na Strieľať: lepidlo tanku / vrtuľníka"},  // 109
    {"Touch controls: touch screens only", "Dotykové ovládanie: len dotykové displeje"},  // 110
    {"Type help: cheats explained", "Napíš help: vysvetlenie cheatov"},  // 111
    {"Cheats disabled", "Cheaty vypnuté"},  // 112
    {"[Close]", "[Zavrieť]"},  // 113
    {"Game paused - F1 or Esc to close", "Hra pozastavená - F1 alebo Esc zavrie"},  // 114
    {"Name: {0}", "Názov: {0}"},  // 115
    {"Delete it? Click its bin again.", "Zmazať? Klikni znova na jeho kôš."},  // 116
    {"Export", "Exportovať"},  // 117
    {"Import", "Importovať"},  // 118
    {"Name", "Pomenovať"},  // 119
    {"Shift", "Shift"},  // 120
    {"Del", "Zmazať"},  // 121
    {"Space", "Medzera"},  // 122
    {"Cancel", "Zrušiť"},  // 123
    {"Version {0}", "Verzia {0}"},  // 124
    {"Message", "Správa"},  // 125
    {"Sure?", "Naozaj?"},  // 126
    {"REC", "REC"},  // 127
    {"Nickname:  {0}", "Prezývka:  {0}"},  // 128
    {"Shown in the menu and in the network game. Empty: {0}.", "Zobrazí sa v menu a v sieťovej hre. Prázdna: {0}."},  // 129
    {"OK or Enter keeps it, Cancel or Escape leaves it as it was.", "OK alebo Enter ju uloží, Zrušiť alebo Esc ju nechá, ako bola."},  // 130
    {"{0}'s nickname", "{0}: prezývka"},  // 131
    {"Watching {0}  ({1} life)", "Sleduješ: {0}  ({1} život)"},  // 132
    {"Watching {0}  ({1} lives)", "Sleduješ: {0}  ({1} životy)|Sleduješ: {0}  ({1} životov)"},  // 133
    {"Left / right: another player.  Space: the results.", "Vľavo / vpravo: iný hráč.  Medzerník: výsledky."},  // 134
    {"The others play on: time left {0} (the host waits for the end).", "Ostatní hrajú ďalej: zostáva {0} (hostiteľ čaká na koniec)."},  // 135
    {"Not created: {0}", "Nevytvorené: {0}"},  // 136
    {"Mission {0}: the world as shipped again.", "Misia {0}: svet je znova pôvodný."},  // 137
    {"Mission {0}: the world as shipped from the next start.", "Misia {0}: pôvodný svet od ďalšieho spustenia."},  // 138
    {"Recorded", "Nahrané"},  // 139
    {"Shipped", "Dodané"},  // 140
    {"Empty", "Prázdne"},  // 141
    {"Ombrix {0}", "Sada {0}"},  // 142
    {"Mission {0}", "Misia {0}"},  // 143
    {"(unplayable)", "(nehrateľné)"},  // 144
    {"Click a position to export its demo.", "Klikni na pozíciu a exportuj jej demo."},  // 145
    {"Click a recorded position to name its demo.", "Klikni na nahranú pozíciu a pomenuj jej demo."},  // 146
    {"Position {0} plays its shipped demo again.", "Pozícia {0} znova hrá svoje pôvodné demo."},  // 147
    {"Type its name or use the keys: OK keeps it, Cancel leaves it.", "Napíš názov alebo použi klávesy: OK ho uloží, Zrušiť ho nechá."},  // 148
    {"Position {0}: a name needs a letter or a digit; it was left as it was.", "Pozícia {0}: názov potrebuje písmeno alebo číslicu; zostal bez zmeny."},  // 149
    {"Position {0} is named {1}.", "Pozícia {0} sa volá {1}."},  // 150
    {"Position {0} could not be named.", "Pozíciu {0} sa nepodarilo pomenovať."},  // 151
    {"Name the demo in position {0}", "Pomenuj demo na pozícii {0}"},  // 152
    {"Name a demo: choose its position", "Pomenovať demo: vyber jeho pozíciu"},  // 153
    {"Export a demo: choose its position", "Export dema: vyber jeho pozíciu"},  // 154
    {"The demo positions", "Pozície dem"},  // 155
    {"Record a demo: choose its position", "Nahrať demo: vyber jeho pozíciu"},  // 156
    {"Put .odemo files in {0}/ to import them.", "Daj súbory .odemo do {0}/ a importuj ich."},  // 157
    {"ombrix {0}, {1} s", "sada {0}, {1} s"},  // 158
    {"mission {0}, {1} s", "misia {0}, {1} s"},  // 159
    {"Choose a .odemo file: it is listed here.", "Vyber súbor .odemo: objaví sa tu."},  // 160
    {"Position {0} has no recording of yours to name.", "Pozícia {0} nemá tvoju nahrávku na pomenovanie."},  // 161
    {"The recording in position {0} cannot be read.", "Nahrávku na pozícii {0} nemožno prečítať."},  // 162
    {"Position {0} has no demo to export.", "Pozícia {0} nemá demo na export."},  // 163
    {"Demo {0} exported: downloaded as {1}.", "Demo {0} exportované: stiahnuté ako {1}."},  // 164
    {"Demo {0} exported to {1}.", "Demo {0} exportované do {1}."},  // 165
    {"{0} cannot be imported: {1}.", "{0} nemožno importovať: {1}."},  // 166
    {"Position {0} plays {1} now.", "Pozícia {0} teraz hrá {1}."},  // 167
    {"The demo could not be recorded.", "Demo sa nepodarilo nahrať."},  // 168
    {"missing", "chýba"},  // 169
    {"damaged or not a demo", "poškodené alebo to nie je demo"},  // 170
    {"another demo format", "iný formát dema"},  // 171
    {"recorded with another simulation revision", "nahrané s inou revíziou simulácie"},  // 172
    {"its world is missing", "jeho svet chýba"},  // 173
    {"plays from its own world copy", "hrá z vlastnej kópie sveta"},  // 174
    {"its world has changed", "jeho svet sa zmenil"},  // 175
    {"unknown", "neznámy"},  // 176
    {"Multiplayer", "Viac hráčov"},  // 177
    {"Yellow", "Žltá"},  // 178
    {"Orange", "Oranžová"},  // 179
    {"Blue", "Modrá"},  // 180
    {"Green", "Zelená"},  // 181
    {"Available games on the network :", "Dostupné hry v sieti:"},  // 182
    {"Join selected game", "Pripojiť k vybranej hre"},  // 183
    {"New game", "Nová hra"},  // 184
    {"Update list", "Obnoviť zoznam"},  // 185
    {"Player list :", "Zoznam hráčov:"},  // 186
    {"Chat zone :", "Chat:"},  // 187
    {"Send message", "Poslať správu"},  // 188
    {"Ready ?", "Pripravený?"},  // 189
    {"Congratulations, you won, you're the only survivor!", "Gratulujeme, vyhral si, si jediný, kto prežil!"},  // 190
    {"<<<<    P A U S E    >>>>", "<<<<    P A U Z A    >>>>"},  // 191
    {"Time is up !", "Čas vypršal!"},  // 192
    {"Time is up ! You won: the most lives left.", "Čas vypršal! Vyhral si: zostalo ti najviac životov."},  // 193
    {"Time is up ! You share the first place.", "Čas vypršal! Delíš sa o prvé miesto."},  // 194
    {"Server: none", "Server: žiadny"},  // 195
    {"Host address: none", "Adresa hostiteľa: žiadna"},  // 196
    {"Mission #{0}", "Misia č. {0}"},  // 197
    {"{0} has left the game ...", "{0} opustil hru ..."},  // 198
    {"{0} has been just knocked out ...", "{0} bol práve vyradený ..."},  // 199
    {"{0} has no life left !", "{0} už nemá žiadny život!"},  // 200
    {"{0} has only one more life left !", "{0} má už len jeden život!"},  // 201
    {"{0} has {1} lives left !", "{0} má ešte {1} životy!|{0} má ešte {1} životov!"},  // 202
    {"{0} got {1} !", "{0} dostal {1}!"},  // 203
    {"You got {0} !", "Dostal si {0}!"},  // 204
    {"{0} got you !", "{0} dostal teba!"},  // 205
    {"My world {0}", "Môj svet {0}"},  // 206
    {"This version has no network game.", "Táto verzia nemá sieťovú hru."},  // 207
    {"No multiplayer world is installed.", "Nie je nainštalovaný žiadny svet pre viac hráčov."},  // 208
    {"Not a server: {0} ({1}).", "Nie je to server: {0} ({1})."},  // 209
    {"Say:  {0}", "Povedz:  {0}"},  // 210
    {"Time left {0}", "Zostáva {0}"},  // 211
    {"the host does not answer", "hostiteľ neodpovedá"},  // 212
    {"The game did not take us (full, or another version).", "Hra nás neprijala (plná alebo iná verzia)."},  // 213
    {"The network game ended: {0}.", "Sieťová hra skončila: {0}."},  // 214
    {"Server:  {0}", "Server:  {0}"},  // 215
    {"The gamer services server for internet games: its name or address, :port if not 47831.", "Server herných služieb pre internetové hry: jeho meno alebo adresa, :port, ak nie je 47831."},  // 216
    {"Empty: none. OK keeps it; the game uses it from its next start.", "Prázdne: žiadny. OK ho uloží; hra ho použije od ďalšieho spustenia."},  // 217
    {"Host address:  {0}", "Adresa hostiteľa:  {0}"},  // 218
    {"Its IP address or name (192.168.1.20, a ZeroTier address, a router's address).", "Jeho IP adresa alebo meno (192.168.1.20, adresa ZeroTier, adresa routera)."},  // 219
    {"Empty: the local network only. OK keeps it.", "Prázdne: len miestna sieť. OK ju uloží."},  // 220
    {"You play as {0}.", "Hráš ako {0}."},  // 221
    {"Signing in as {0} ...", "Prihlasovanie ako {0} ..."},  // 222
    {"Server: {0}", "Server: {0}"},  // 223
    {"Sign in at the server", "Prihlásiť sa na serveri"},  // 224
    {"Internet games (local: here)", "Internetové hry (miestne: tu)"},  // 225
    {"Local games (internet: here)", "Miestne hry (internetové: tu)"},  // 226
    {"Host address: {0}", "Adresa hostiteľa: {0}"},  // 227
    {"Available games on the internet :", "Dostupné hry na internete:"},  // 228
    {"No game found yet. Make a new one, or wait for one.", "Zatiaľ žiadna hra. Založ novú alebo na nejakú počkaj."},  // 229
    {"World: {0}", "Svet: {0}"},  // 230
    {"Receiving the host's world ... {0} %", "Prijíma sa svet hostiteľa ... {0} %"},  // 231
    {"  (host)", "  (hostiteľ)"},  // 232
    {"  (you)", "  (ty)"},  // 233
    {"playing", "hrá"},  // 234
    {"Ready", "Pripravený"},  // 235
    {"1st", "1."},  // 236
    {"2nd", "2."},  // 237
    {"3rd", "3."},  // 238
    {"4th", "4."},  // 239
    {"Lives: {0}", "Životy: {0}"},  // 240
    {"Time limit: none", "Časový limit: žiadny"},  // 241
    {"Time limit: {0} min", "Časový limit: {0} min"},  // 242
    {"Waiting for the host ...", "Čaká sa na hostiteľa ..."},  // 243
    {"Start when every player is ready (two at least).", "Spusti, keď budú všetci pripravení (aspoň dvaja)."},  // 244
    {"Colour", "Farba"},  // 245
    {"Start", "Spustiť"},  // 246
    {"Leave", "Odísť"},  // 247
    {"Not an address: {0} ({1}).", "Nie je to adresa: {0} ({1})."},  // 248
    {"Games are searched on the local network.", "Hry sa hľadajú v miestnej sieti."},  // 249
    {"Games are searched at {0} too.", "Hry sa hľadajú aj na {0}."},  // 250
    {"Games on the internet, through the server.", "Hry na internete, cez server."},  // 251
    {"Games on the local network.", "Hry v miestnej sieti."},  // 252
    {"Could not join that game.", "K tej hre sa nepodarilo pripojiť."},  // 253
    {"The world {0} could not be started.", "Svet {0} sa nepodarilo spustiť."},  // 254
    {"Mission #{0} could not be started.", "Misiu č. {0} sa nepodarilo spustiť."},  // 255
    {"Back in the match !", "Späť v zápase!"},  // 256
    {"{0} kill, ", "{0} zásah, "},  // 257
    {"{0} kills, ", "{0} zásahy, |{0} zásahov, "},  // 258
    {"{0} death", "{0} smrť"},  // 259
    {"{0} deaths", "{0} smrti|{0} smrtí"},  // 260
    {"{0} could not be read.", "{0} nemožno prečítať."},  // 261
    {"{0} is back !", "{0} je späť!"},  // 262
    {"No server: the local network only (from the next start).", "Žiadny server: len miestna sieť (od ďalšieho spustenia)."},  // 263
    {"The server {0} is used from the game's next start.", "Server {0} sa použije od ďalšieho spustenia hry."},  // 264
    {"the host left", "hostiteľ odišiel"},  // 265
    {"removed by the host", "vyradený hostiteľom"},  // 266
    {"signed out", "odhlásený"},  // 267
    {"the connection was lost", "spojenie sa stratilo"},  // 268
    {"the network could not start: {0}", "sieť sa nepodarilo spustiť: {0}"},  // 269
    {"no sign-in: {0}", "bez prihlásenia: {0}"},  // 270
    {"no search: {0}", "bez hľadania: {0}"},  // 271
    {"search failed: {0}", "hľadanie zlyhalo: {0}"},  // 272
    {"the game could not be created: {0}", "hru sa nepodarilo vytvoriť: {0}"},  // 273
    {"could not join: {0}", "nedá sa pripojiť: {0}"},  // 274
    {"this build has no network game", "táto verzia nemá sieťovú hru"},  // 275
    {"Main hub", "Hlavný hub"},  // 276
    {"Bonus world", "Bonusový svet"},  // 277
    {"World {0}", "Svet {0}"},  // 278
    {"World {0}, mission {1}", "Svet {0}, misia {1}"},  // 279
    {"World {0} could not be exported.", "Svet {0} sa nepodarilo exportovať."},  // 280
    {"Slot {0} has no world.", "Slot {0} nemá žiadny svet."},  // 281
    {"World {0} exported: downloaded as {1}.", "Svet {0} exportovaný: stiahnutý ako {1}."},  // 282
    {"World {0} exported to {1}.", "Svet {0} exportovaný do {1}."},  // 283
    {"World {0} has no backup.", "Svet {0} nemá zálohu."},  // 284
    {"World {0} is back as it was.", "Svet {0} je späť, ako bol."},  // 285
    {"World {0}: backup restored. Again: an older one.", "Svet {0}: záloha obnovená. Znova: staršia."},  // 286
    {"Imported: on the right; a click copies it into a slot.", "Importované: vpravo; klik ich skopíruje do slotu."},  // 287
    {"Click a world to bring back its backup.", "Klikni na svet a vráť jeho zálohu."},  // 288
    {"Click a world to export it.", "Klikni na svet a exportuj ho."},  // 289
    {"Choose a .vwr file: it is listed on the right.", "Vyber súbor .vwr: objaví sa vpravo."},  // 290
    {"Put .vwr files in {0}/: they are listed on the right.", "Daj súbory .vwr do {0}/: objavia sa vpravo."},  // 291
    {"World {0} deleted (Backups brings it back).", "Svet {0} zmazaný (Zálohy ho vrátia)."},  // 292
    {"3D World Editor - Player {0}", "3D editor svetov - Hráč {0}"},  // 293
    {"New world", "Nový svet"},  // 294
    {"Delete?", "Zmazať?"},  // 295
    {"Restore", "Obnoviť"},  // 296
    {"No backup", "Bez zálohy"},  // 297
    {"Backups", "Zálohy"},  // 298
    {"Other worlds", "Iné svety"},  // 299
    {"(no free slot)", "(žiadny voľný slot)"},  // 300
    {"(click: copy to a slot)", "(klik: kópia do slotu)"},  // 301
    {"Delete {0}? Click its bin again.", "Zmazať {0}? Klikni znova na kôš."},  // 302
    {"{0} could not be deleted.", "{0} sa nepodarilo zmazať."},  // 303
    {"{0} deleted.", "{0} zmazané."},  // 304
    {"Type its name or use the keys: OK keeps it, Cancel leaves it as it was.", "Napíš názov alebo použi klávesy: OK ho uloží, Zrušiť ho nechá, ako bol."},  // 305
    {"The ombrix has no name now.", "Sada teraz nemá názov."},  // 306
    {"Named {0}.", "Pomenované {0}."},  // 307
    {"The name could not be kept.", "Názov sa nepodarilo uložiť."},  // 308
    {"Nothing to export: the ombrix has no place yet.", "Nie je čo exportovať: sada zatiaľ nemá žiadne miesto."},  // 309
    {" ({0} demo with it)", " (s {0} demom)"},  // 310
    {" ({0} demos with it)", " (s {0} demami)"},  // 311
    {"Ombrix exported: downloaded as {0}{1}.", "Sada exportovaná: stiahnutá ako {0}{1}."},  // 312
    {"Ombrix exported to {0}{1}.", "Sada exportovaná do {0}{1}."},  // 313
    {"Choose a .ombrix file: it is listed on the right.", "Vyber súbor .ombrix: objaví sa vpravo."},  // 314
    {"Put .ombrix files in {0}/: they are listed on the right.", "Daj súbory .ombrix do {0}/: objavia sa vpravo."},  // 315
    {"{0} has no backup.", "{0} nemá zálohu."},  // 316
    {"{0} is back.", "{0} je späť."},  // 317
    {"{0} is back as it was.", "{0} je späť, ako bol."},  // 318
    {"{0}: backup restored. Again: an older one.", "{0}: záloha obnovená. Znova: staršia."},  // 319
    {"The file is listed on the right: two clicks make it this ombrix.", "Súbor je vpravo: dve kliknutia z neho urobia túto sadu."},  // 320
    {"The ombrix has no place to delete.", "Sada nemá žiadne miesto na zmazanie."},  // 321
    {"Delete the whole ombrix? Click again (Import brings it back).", "Zmazať celú sadu? Klikni znova (Importovať ju vráti)."},  // 322
    {"The ombrix could not be kept first: nothing was deleted.", "Sadu sa najprv nepodarilo uložiť: nič nebolo zmazané."},  // 323
    {"Ombrix deleted, kept as {0} (Import brings it back).", "Sada zmazaná, uložená ako {0} (Importovať ju vráti)."},  // 324
    {"Click a place to bring back its backup.", "Klikni na miesto a vráť jeho zálohu."},  // 325
    {"Replace this ombrix with {0}? Click it again.", "Nahradiť túto sadu za {0}? Klikni na ňu znova."},  // 326
    {"{0} is not a ombrix this game can read.", "{0} nie je sada, ktorú táto hra vie prečítať."},  // 327
    {"{0} place", "{0} miesto"},  // 328
    {"{0} places", "{0} miesta|{0} miest"},  // 329
    {"{0}: {1} imported (Backups brings back the old ones).", "{0}: {1} importované (Zálohy vrátia tie staré)."},  // 330
    {"{0}: {1} and {2} (Pause > Record > Import) imported.", "{0}: {1} a {2} (Pauza > Nahrať > Importovať) importované."},  // 331
    {"{0} demo", "{0} demo"},  // 332
    {"{0} demos", "{0} demá|{0} diem"},  // 333
    {"{0} deleted (Backups brings it back).", "{0} zmazané (Zálohy ho vrátia)."},  // 334
    {" - Player {0}", " - Hráč {0}"},  // 335
    {"(click: name it)", "(klik: pomenovať)"},  // 336
    {"New", "Nová"},  // 337
    {"Hub", "Hub"},  // 338
    {"Bonus", "Bonus"},  // 339
    {"Hub {0}", "Hub {0}"},  // 340
    {"Worlds (a click selects one)", "Svety (klik jeden vyberie)"},  // 341
    {"World {0}: its hub and missions", "Svet {0}: jeho hub a misie"},  // 342
    {"Your own ombrix, played from the main menu's Ombrix button.", "Tvoja vlastná sada, hraná tlačidlom Sada v hlavnom menu."},  // 343
    {"Main hub: world signs 1-14 lead to the worlds.", "Hlavný hub: značky svetov 1-14 vedú do svetov."},  // 344
    {"World hub: mission signs 1-8, a door beside each but the first opens when the one before is won; the golden key ends the world. The return sign leads back.", "Hub sveta: značky misií 1-8, dvere pri každej okrem prvej sa otvoria po výhre v tej predošlej; zlatý kľúč končí svet. Značka návratu vedie späť."},  // 345
    {"Faint: not made yet; a click makes it. The bin deletes (two clicks); Backups brings it back.", "Bledé: ešte nevytvorené; klik ich vytvorí. Kôš maže (dve kliknutia); Zálohy to vrátia."},  // 346
    {"Import a ombrix", "Importovať sadu"},  // 347
    {"No .ombrix file to import yet.", "Zatiaľ žiadny súbor .ombrix na import."},  // 348
    {"Replace? Click again", "Nahradiť? Klikni znova"},  // 349
    {"Delete? Its bin again", "Zmazať? Znova kôš"},  // 350
    {"Delete all? Again", "Zmazať všetko? Znova"},  // 351
    {"Delete ombrix", "Zmazať sadu"},  // 352
    {"Save", "Uložiť"},  // 353
    {"Undo", "Späť"},  // 354
    {"Redo", "Znova"},  // 355
    {"Select 3D", "Výber 3D"},  // 356
    {"Remove", "Odobrať"},  // 357
    {"Turn", "Otočiť"},  // 358
    {"Variant", "Variant"},  // 359
    {"Pick object", "Vybrať objekt"},  // 360
    {"Set end", "Nastaviť koniec"},  // 361
    {"Next field", "Ďalšie pole"},  // 362
    {"Value +", "Hodnota +"},  // 363
    {"Value -", "Hodnota -"},  // 364
    {"Delete obj", "Zmazať obj."},  // 365
    {"Copy box", "Kopírovať blok"},  // 366
    {"Paste", "Vložiť"},  // 367
    {"Turn copy", "Otočiť kópiu"},  // 368
    {"Mirror", "Zrkadliť"},  // 369
    {"Box fill", "Vyplniť blok"},  // 370
    {"Keep", "Ponechať"},  // 371
    {"Reset XYZ", "Vynulovať XYZ"},  // 372
    {"Stop", "Stop"},  // 373
    {"Close tools", "Zavrieť nástroje"},  // 374
    {"Tools", "Nástroje"},  // 375
    {"Move", "Posun"},  // 376
    {"Up", "Hore"},  // 377
    {"Down", "Dole"},  // 378
    {"Y: fly  A: click", "Y: let  A: klik"},  // 379
    {"Y: pointer  A: place  X: remove", "Y: ukazovateľ  A: položiť  X: odobrať"},  // 380
    {"PLACE", "POLOŽ"},  // 381
    {"Not yet implemented.", "Zatiaľ nie je hotové."},  // 382
    {"{0} start X:{1} Y:{2} Z:{3}", "{0} štart X:{1} Y:{2} Z:{3}"},  // 383
    {"Red selection X:{0} Y:{1} Z:{2}", "Červený výber X:{0} Y:{1} Z:{2}"},  // 384
    {"{0} Mirvo: O turns, DEL removes", "{0} Mirvo: O otáča, DEL odoberie"},  // 385
    {"NOT SAVED: the file on disk is unchanged", "NEULOŽENÉ: súbor na disku je bez zmeny"},  // 386
    {"Selection {0} x {1} x {2}: PLACE fills, remove clears, Cancel clears selection", "Výber {0} x {1} x {2}: POLOŽ vyplní, odobrať vyčistí, Zrušiť zruší výber"},  // 387
    {"Click where it goes (its end). ESC or a click on it: it stays.", "Klikni, kam má ísť (jeho koniec). ESC alebo klik naň: zostane."},  // 388
    {"C again on the other corner: copied. ESC: cancel", "C znova na druhom rohu: skopírované. ESC: zrušiť"},  // 389
    {"F again on the other corner: filled. ESC: cancel", "F znova na druhom rohu: vyplnené. ESC: zrušiť"},  // 390
    {", turned {0}", ", otočené {0}"},  // 391
    {", mirrored", ", zrkadlené"},  // 392
    {"PASTING {0}: a click stamps it at the red preview", "VKLADANIE {0}: klik ho odtlačí na červený náhľad"},  // 393
    {"CTRL+click: keeps what is under its air  Q: turn  X: mirror  P/ESC: stop", "CTRL+klik: ponechá, čo je pod jeho vzduchom  Q: otočiť  X: zrkadliť  P/ESC: koniec"},  // 394
    {"Copied {0}. P: paste it", "Skopírované {0}. P: vložiť"},  // 395
    {"LEFT CLICK/PLACE: cyan preview   DEL/MIDDLE: remove red selection", "ĽAVÝ KLIK/POLOŽ: azúrový náhľad   DEL/STREDNÉ: odobrať červený výber"},  // 396
    {"Click the block just placed again: its next variant", "Klikni znova na práve položený blok: jeho ďalší variant"},  // 397
    {"V: next variant of the aimed block   CTRL+click: no cycling", "V: ďalší variant zameraného bloku   CTRL+klik: bez striedania"},  // 398
    {"O: turn the aimed tile, model, object or decor", "O: otočiť zameranú dlaždicu, model, objekt alebo dekoráciu"},  // 399
    {"Lift or creature: place it, then click where it goes", "Výťah alebo tvor: polož ho, potom klikni, kam má ísť"},  // 400
    {"G: pick object/Mirvo start  T: object end  TAB +/-: values  DEL: remove", "G: vybrať objekt/štart Mirva  T: koniec objektu  TAB +/-: hodnoty  DEL: odobrať"},  // 401
    {"F: box fill  ESC: cancel  U/R: undo/redo  ENTER: save", "F: vyplniť blok  ESC: zrušiť  U/R: späť/znova  ENTER: uložiť"},  // 402
    {"C C: copy a box (two corners)  P: paste it  Q: turn  X: mirror", "C C: kopírovať blok (dva rohy)  P: vložiť  Q: otočiť  X: zrkadliť"},  // 403
    {"M: music  ARROWS: background  RMB: look  WASD: fly  CTRL: up  SHIFT/Z: down", "M: hudba  ŠÍPKY: pozadie  PTM: rozhľad  WASD: let  CTRL: hore  SHIFT/Z: dole"},  // 404
    {"SPACE/PLACE: place   SHIFT + NUMPAD: extend a 3D selection", "MEDZERNÍK/POLOŽ: položiť   SHIFT + NUMPAD: rozšíriť výber 3D"},  // 405
    {"NUMPAD: fixed coordinate  NUMPAD5: aim again  H: hide keys", "NUMPAD: pevná súradnica  NUMPAD5: znova zamieriť  H: skryť klávesy"},  // 406
    {"H: keys", "H: klávesy"},  // 407
    {"Language", "Jazyk"},  // 408
};
const std::uint64_t kSlovakTranslationCount = kTranslationRowCount;

}  // namespace OmbrixDravlin::Game
