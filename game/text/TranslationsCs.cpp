#include "game/text/TranslationTables.h"

namespace OmbrixDravlin::Game {

constinit const TranslationRow kCzechTranslations[kTranslationRowCount] = {
    {"Import a demo: choose the file", "Import dema: vyber soubor"},  // 0
    {"Save the recording", "Uložit nahrávku"},  // 1
    {"Name it: Save keeps it in My recordings, Discard drops it.", "Pojmenuj ji: Uložit ji dá do Mých nahrávek, Zahodit ji zahodí."},  // 2
    {"Discard", "Zahodit"},  // 3
    {"Discard the recording? Press Discard again.", "Zahodit nahrávku? Stiskni znovu Zahodit."},  // 4
    {"The recording was discarded.", "Nahrávka byla zahozena."},  // 5
    {"The recording could not be saved.", "Nahrávku se nepodařilo uložit."},  // 6
    {"Saved in My recordings: {0}.", "Uloženo v Mých nahrávkách: {0}."},  // 7
    {"Recordings are made in a mission with Pause > Record and kept in My recordings.", "Nahrávky vznikají v misi přes Pauza > Nahrát a jsou v Mých nahrávkách."},  // 8
    {"A recording of an older version cannot be a menu demo.", "Nahrávka ze starší verze nemůže být demem v menu."},  // 9
    {"Add file", "Přidat soubor"},  // 10
    {"Choose a recording first.", "Nejdřív vyber nahrávku."},  // 11
    {"Delete", "Smazat"},  // 12
    {"Delete {0}? Press Delete again.", "Smazat {0}? Stiskni znovu Smazat."},  // 13
    {"It is the file {0}.", "Je to soubor {0}."},  // 14
    {"It played differently than it was recorded.", "Přehrála se jinak, než byla nahrána."},  // 15
    {"Menu demo", "Demo v menu"},  // 16
    {"Menu demo: choose the position for {0}", "Demo v menu: vyber pozici pro {0}"},  // 17
    {"My recordings", "Mé nahrávky"},  // 18
    {"My recordings, Export, Name or Original; record in a mission: Pause > Record.", "Mé nahrávky, Exportovat, Pojmenovat nebo Původní; nahrávej v misi: Pauza > Nahrát."},  // 19
    {"Recorded with an older version: it may play differently.", "Nahráno starší verzí: může se přehrát jinak."},  // 20
    {"Rename", "Přejmenovat"},  // 21
    {"The recording could not be renamed. Use a name with a letter or digit.", "Nahrávku se nepodařilo přejmenovat. Použij název s písmenem nebo číslicí."},  // 22
    {"older version: may play differently", "starší verze: může se přehrát jinak"},  // 23
    {"Play", "Hrát"},  // 24
    {"Home", "Domů"},  // 25
    {"Back", "Zpět"},  // 26
    {"Restart", "Znovu"},  // 27
    {"Continue", "Pokračovat"},  // 28
    {"Setup", "Nastavení"},  // 29
    {"Sound effects", "Zvukové efekty"},  // 30
    {"Jump button on the right", "Tlačítko skoku vpravo"},  // 31
    {"Automatic zoom on action", "Automatický zoom při akci"},  // 32
    {"Accelerometer", "Akcelerometr"},  // 33
    {"{0} :\nErase progress", "{0}:\nSmazat postup"},  // 34
    {"Player {0}", "Hráč {0}"},  // 35
    {"Main gates : {0}/12", "Hlavní brány: {0}/12"},  // 36
    {"Secondary gates : {0}/52", "Vedlejší brány: {0}/52"},  // 37
    {"Mirvo : {0}", "Mirvo: {0}"},  // 38
    {" : {0} gate", ": {0} brána"},  // 39
    {" : {0} gates", ": {0} brány|: {0} bran"},  // 40
    {"Ombrix", "Sada"},  // 41
    {"Help", "Nápověda"},  // 42
    {"Window", "Okno"},  // 43
    {"Fullscreen", "Celá obrazovka"},  // 44
    {"Exit", "Konec"},  // 45
    {"Demo", "Demo"},  // 46
    {"Demos", "Dema"},  // 47
    {"3D World", "3D svět"},  // 48
    {"Editor", "Editor"},  // 49
    {"Loading", "Načítání"},  // 50
    {"Record", "Nahrát"},  // 51
    {"Original", "Původní"},  // 52
    {"Nickname", "Přezdívka"},  // 53
    {"Music", "Hudba"},  // 54
    {"Sensitivity", "Citlivost"},  // 55
    {"3D terrain", "3D terén"},  // 56
    {"3D effects\n{0}", "3D efekty\n{0}"},  // 57
    {"Off", "Vypnuto"},  // 58
    {"Low", "Nízké"},  // 59
    {"Medium", "Střední"},  // 60
    {"High", "Vysoké"},  // 61
    {"Ultra", "Ultra"},  // 62
    {"Frame rate: {0} fps", "Snímků za sekundu: {0}"},  // 63
    {"Auto", "Auto"},  // 64
    {"Textures: {0}\n(next start)", "Textury: {0}\n(příští spuštění)"},  // 65
    {"Fire", "Střílet"},  // 66
    {"Thank you for playing Ombrix Dravlin!", "Díky, že jsi hrál Ombrix Dravlin!"},  // 67
    {"We hope Mirvo's ombrix was as much fun to play as to build.", "Doufáme, že tě sada Mirva bavila hrát stejně jako nás stavět."},  // 68
    {"Made by the Ombrix Dravlin team.", "Vytvořil tým Ombrix Dravlin."},  // 69
    {"A key, a click or a button closes the game.", "Klávesa, kliknutí nebo tlačítko hru zavře."},  // 70
    {"Ombrix Dravlin - Controls", "Ombrix Dravlin - Ovládání"},  // 71
    {"KEYBOARD", "KLÁVESNICE"},  // 72
    {"GAMEPAD", "GAMEPAD"},  // 73
    {"MOUSE", "MYŠ"},  // 74
    {"W / Up: walk forward", "W / Nahoru: chůze vpřed"},  // 75
    {"A D / Left Right: turn", "A D / Vlevo Vpravo: otáčení"},  // 76
    {"S / Down: turn around, then walk", "S / Dolů: otočka, pak chůze"},  // 77
    {"Left Ctrl: jump / helicopter up", "Levý Ctrl: skok / vrtulník nahoru"},  // 78
    {"Space: action / enter / leave", "Mezerník: akce / nastoupit / vystoupit"},  // 79
    {"F: vehicle glue; Ctrl: tank glue", "F: lepidlo vozidla; Ctrl: lepidlo tanku"},  // 80
    {"X / Right Ctrl: back up", "X / Pravý Ctrl: couvání"},  // 81
    {"Left Shift: crouch / dive", "Levý Shift: přikrčit se / potopit se"},  // 82
    {"Crouch + S / Down: pull crate", "Přikrčení + S / Dolů: táhnout bednu"},  // 83
    {"Right Shift: look / helicopter up", "Pravý Shift: rozhled / vrtulník nahoru"},  // 84
    {"Esc: pause / continue", "Esc: pauza / pokračovat"},  // 85
    {"Enter: Play / Continue", "Enter: Hrát / Pokračovat"},  // 86
    {"F1: show / hide this help", "F1: zobrazit / skrýt tuto nápovědu"},  // 87
    {"F3: first / third person", "F3: první / třetí osoba"},  // 88
    {"F11: full screen", "F11: celá obrazovka"},  // 89
    {"F5 / F4 / F6: speed 1x / 1.5x / 2x", "F5 / F4 / F6: rychlost 1x / 1,5x / 2x"},  // 90
    {"Tab: slow / normal speed", "Tab: pomalá / normální rychlost"},  // 91
    {"F12: cheat menu", "F12: menu cheatů"},  // 92
    {"F7 / F8: faster (quick cheat)", "F7 / F8: rychleji (rychlý cheat)"},  // 93
    {"Left stick / D-pad: walk, turn", "Levá páčka / D-pad: chůze, otáčení"},  // 94
    {"Down: turn around, then walk", "Dolů: otočka, pak chůze"},  // 95
    {"A: jump / helicopter up", "A: skok / vrtulník nahoru"},  // 96
    {"A: Play / Continue in menus", "A: Hrát / Pokračovat v menu"},  // 97
    {"B / X: action / enter / leave", "B / X: akce / nastoupit / vystoupit"},  // 98
    {"LT (1 s): cheat keyboard", "LT (1 s): klávesnice cheatů"},  // 99
    {"RT: vehicle glue shot / drop", "RT: výstřel lepidla vozidla / pustit"},  // 100
    {"RB: back up", "RB: couvání"},  // 101
    {"LB: crouch / dive", "LB: přikrčit se / potopit se"},  // 102
    {"LB + Down: pull crate", "LB + Dolů: táhnout bednu"},  // 103
    {"Y: look up", "Y: pohled nahoru"},  // 104
    {"Start / Back: pause / continue", "Start / Back: pauza / pokračovat"},  // 105
    {"Left click: menu buttons", "Levý klik: tlačítka menu"},  // 106
    {"Hold left + drag: look around", "Držet levé + táhnout: rozhled"},  // 107
    {"Walking returns the camera", "Chůze vrátí kameru"},  // 108
    {"Touch Fire: tank / helicopter glue", "Dotyk na Střílet: lepidlo tanku / vrtulníku"},  // 109
    {"Touch controls: touch screens only", "Dotykové ovládání: jen dotykové displeje"},  // 110
    {"Type help: cheats explained", "Napiš help: cheaty vysvětlené"},  // 111
    {"Cheats disabled", "Cheaty vypnuty"},  // 112
    {"[Close]", "[Zavřít]"},  // 113
    {"Game paused - F1 or Esc to close", "Hra pozastavena - F1 nebo Esc zavře"},  // 114
    {"Name: {0}", "Název: {0}"},  // 115
    {"Delete it? Click its bin again.", "Smazat? Klikni znovu na jeho koš."},  // 116
    {"Export", "Exportovat"},  // 117
    {"Import", "Importovat"},  // 118
    {"Name", "Pojmenovat"},  // 119
    {"Shift", "Shift"},  // 120
    {"Del", "Smazat"},  // 121
    {"Space", "Mezera"},  // 122
    {"Cancel", "Zrušit"},  // 123
    {"Version {0}", "Verze {0}"},  // 124
    {"Message", "Zpráva"},  // 125
    {"Sure?", "Jistě?"},  // 126
    {"REC", "REC"},  // 127
    {"Nickname:  {0}", "Přezdívka:  {0}"},  // 128
    {"Shown in the menu and in the network game. Empty: {0}.", "Zobrazí se v menu a v síťové hře. Prázdná: {0}."},  // 129
    {"OK or Enter keeps it, Cancel or Escape leaves it as it was.", "OK nebo Enter ji uloží, Zrušit nebo Esc ji nechá, jak byla."},  // 130
    {"{0}'s nickname", "{0}: přezdívka"},  // 131
    {"Watching {0}  ({1} life)", "Sleduješ: {0}  ({1} život)"},  // 132
    {"Watching {0}  ({1} lives)", "Sleduješ: {0}  ({1} životy)|Sleduješ: {0}  ({1} životů)"},  // 133
    {"Left / right: another player.  Space: the results.", "Vlevo / vpravo: jiný hráč.  Mezerník: výsledky."},  // 134
    {"The others play on: time left {0} (the host waits for the end).", "Ostatní hrají dál: zbývá {0} (hostitel čeká na konec)."},  // 135
    {"Not created: {0}", "Nevytvořeno: {0}"},  // 136
    {"Mission {0}: the world as shipped again.", "Mise {0}: svět je znovu původní."},  // 137
    {"Mission {0}: the world as shipped from the next start.", "Mise {0}: původní svět od příštího spuštění."},  // 138
    {"Recorded", "Nahráno"},  // 139
    {"Shipped", "Původní"},  // 140
    {"Empty", "Prázdné"},  // 141
    {"Ombrix {0}", "Sada {0}"},  // 142
    {"Mission {0}", "Mise {0}"},  // 143
    {"(unplayable)", "(nehratelné)"},  // 144
    {"Click a position to export its demo.", "Klikni na pozici a exportuj její demo."},  // 145
    {"Click a recorded position to name its demo.", "Klikni na nahranou pozici a pojmenuj její demo."},  // 146
    {"Position {0} plays its shipped demo again.", "Pozice {0} znovu hraje své původní demo."},  // 147
    {"Type its name or use the keys: OK keeps it, Cancel leaves it.", "Napiš název nebo použij klávesy: OK ho uloží, Zrušit ho nechá."},  // 148
    {"Position {0}: a name needs a letter or a digit; it was left as it was.", "Pozice {0}: název potřebuje písmeno nebo číslici; zůstal beze změny."},  // 149
    {"Position {0} is named {1}.", "Pozice {0} se jmenuje {1}."},  // 150
    {"Position {0} could not be named.", "Pozici {0} se nepodařilo pojmenovat."},  // 151
    {"Name the demo in position {0}", "Pojmenuj demo na pozici {0}"},  // 152
    {"Name a demo: choose its position", "Pojmenovat demo: vyber jeho pozici"},  // 153
    {"Export a demo: choose its position", "Export dema: vyber jeho pozici"},  // 154
    {"The demo positions", "Pozice dem"},  // 155
    {"Record a demo: choose its position", "Nahrát demo: vyber jeho pozici"},  // 156
    {"Put .odemo files in {0}/ to import them.", "Dej soubory .odemo do {0}/ a importuj je."},  // 157
    {"ombrix {0}, {1} s", "sada {0}, {1} s"},  // 158
    {"mission {0}, {1} s", "mise {0}, {1} s"},  // 159
    {"Choose a .odemo file: it is listed here.", "Vyber soubor .odemo: objeví se tady."},  // 160
    {"Position {0} has no recording of yours to name.", "Pozice {0} nemá tvou nahrávku k pojmenování."},  // 161
    {"The recording in position {0} cannot be read.", "Nahrávku na pozici {0} nelze přečíst."},  // 162
    {"Position {0} has no demo to export.", "Pozice {0} nemá demo k exportu."},  // 163
    {"Demo {0} exported: downloaded as {1}.", "Demo {0} exportováno: staženo jako {1}."},  // 164
    {"Demo {0} exported to {1}.", "Demo {0} exportováno do {1}."},  // 165
    {"{0} cannot be imported: {1}.", "{0} nelze importovat: {1}."},  // 166
    {"Position {0} plays {1} now.", "Pozice {0} teď hraje {1}."},  // 167
    {"The demo could not be recorded.", "Demo se nepodařilo nahrát."},  // 168
    {"missing", "chybí"},  // 169
    {"damaged or not a demo", "poškozené nebo to není demo"},  // 170
    {"another demo format", "jiný formát dema"},  // 171
    {"recorded with another simulation revision", "nahráno s jinou revizí simulace"},  // 172
    {"its world is missing", "jeho svět chybí"},  // 173
    {"plays from its own world copy", "hraje z vlastní kopie světa"},  // 174
    {"its world has changed", "jeho svět se změnil"},  // 175
    {"unknown", "neznámý"},  // 176
    {"Multiplayer", "Více hráčů"},  // 177
    {"Yellow", "Žlutá"},  // 178
    {"Orange", "Oranžová"},  // 179
    {"Blue", "Modrá"},  // 180
    {"Green", "Zelená"},  // 181
    {"Available games on the network :", "Dostupné hry v síti:"},  // 182
    {"Join selected game", "Připojit k vybrané hře"},  // 183
    {"New game", "Nová hra"},  // 184
    {"Update list", "Obnovit seznam"},  // 185
    {"Player list :", "Seznam hráčů:"},  // 186
    {"Chat zone :", "Chat:"},  // 187
    {"Send message", "Poslat zprávu"},  // 188
    {"Ready ?", "Připraven?"},  // 189
    {"Congratulations, you won, you're the only survivor!", "Gratulace, vyhrál jsi, jsi jediný, kdo přežil!"},  // 190
    {"<<<<    P A U S E    >>>>", "<<<<    P A U Z A    >>>>"},  // 191
    {"Time is up !", "Čas vypršel!"},  // 192
    {"Time is up ! You won: the most lives left.", "Čas vypršel! Vyhrál jsi: zbylo ti nejvíc životů."},  // 193
    {"Time is up ! You share the first place.", "Čas vypršel! Dělíš se o první místo."},  // 194
    {"Server: none", "Server: žádný"},  // 195
    {"Host address: none", "Adresa hostitele: žádná"},  // 196
    {"Mission #{0}", "Mise č. {0}"},  // 197
    {"{0} has left the game ...", "{0} opustil hru ..."},  // 198
    {"{0} has been just knocked out ...", "{0} byl právě vyřazen ..."},  // 199
    {"{0} has no life left !", "{0} už nemá žádný život!"},  // 200
    {"{0} has only one more life left !", "{0} už má jen jeden život!"},  // 201
    {"{0} has {1} lives left !", "{0} má ještě {1} životy!|{0} má ještě {1} životů!"},  // 202
    {"{0} got {1} !", "{0} dostal {1}!"},  // 203
    {"You got {0} !", "Dostal jsi {0}!"},  // 204
    {"{0} got you !", "{0} dostal tebe!"},  // 205
    {"My world {0}", "Můj svět {0}"},  // 206
    {"This version has no network game.", "Tato verze nemá síťovou hru."},  // 207
    {"No multiplayer world is installed.", "Není nainstalován žádný svět pro více hráčů."},  // 208
    {"Not a server: {0} ({1}).", "Není to server: {0} ({1})."},  // 209
    {"Say:  {0}", "Řekni:  {0}"},  // 210
    {"Time left {0}", "Zbývá {0}"},  // 211
    {"the host does not answer", "hostitel neodpovídá"},  // 212
    {"The game did not take us (full, or another version).", "Hra nás nepřijala (plná nebo jiná verze)."},  // 213
    {"The network game ended: {0}.", "Síťová hra skončila: {0}."},  // 214
    {"Server:  {0}", "Server:  {0}"},  // 215
    {"The gamer services server for internet games: its name or address, :port if not 47831.", "Server herních služeb pro internetové hry: jeho jméno nebo adresa, :port, pokud není 47831."},  // 216
    {"Empty: none. OK keeps it; the game uses it from its next start.", "Prázdné: žádný. OK ho uloží; hra ho použije od příštího spuštění."},  // 217
    {"Host address:  {0}", "Adresa hostitele:  {0}"},  // 218
    {"Its IP address or name (192.168.1.20, a ZeroTier address, a router's address).", "Jeho IP adresa nebo jméno (192.168.1.20, adresa ZeroTier, adresa routeru)."},  // 219
    {"Empty: the local network only. OK keeps it.", "Prázdné: jen místní síť. OK ji uloží."},  // 220
    {"You play as {0}.", "Hraješ jako {0}."},  // 221
    {"Signing in as {0} ...", "Přihlašování jako {0} ..."},  // 222
    {"Server: {0}", "Server: {0}"},  // 223
    {"Sign in at the server", "Přihlásit se na serveru"},  // 224
    {"Internet games (local: here)", "Internetové hry (místní: zde)"},  // 225
    {"Local games (internet: here)", "Místní hry (internetové: zde)"},  // 226
    {"Host address: {0}", "Adresa hostitele: {0}"},  // 227
    {"Available games on the internet :", "Dostupné hry na internetu:"},  // 228
    {"No game found yet. Make a new one, or wait for one.", "Zatím žádná hra. Založ novou, nebo na nějakou počkej."},  // 229
    {"World: {0}", "Svět: {0}"},  // 230
    {"Receiving the host's world ... {0} %", "Přijímám svět hostitele ... {0} %"},  // 231
    {"  (host)", "  (hostitel)"},  // 232
    {"  (you)", "  (ty)"},  // 233
    {"playing", "hraje"},  // 234
    {"Ready", "Připraven"},  // 235
    {"1st", "1."},  // 236
    {"2nd", "2."},  // 237
    {"3rd", "3."},  // 238
    {"4th", "4."},  // 239
    {"Lives: {0}", "Životy: {0}"},  // 240
    {"Time limit: none", "Časový limit: žádný"},  // 241
    {"Time limit: {0} min", "Časový limit: {0} min"},  // 242
    {"Waiting for the host ...", "Čekání na hostitele ..."},  // 243
    {"Start when every player is ready (two at least).", "Spusť, až budou všichni připraveni (aspoň dva)."},  // 244
    {"Colour", "Barva"},  // 245
    {"Start", "Spustit"},  // 246
    {"Leave", "Odejít"},  // 247
    {"Not an address: {0} ({1}).", "Není to adresa: {0} ({1})."},  // 248
    {"Games are searched on the local network.", "Hry se hledají v místní síti."},  // 249
    {"Games are searched at {0} too.", "Hry se hledají také na {0}."},  // 250
    {"Games on the internet, through the server.", "Hry na internetu, přes server."},  // 251
    {"Games on the local network.", "Hry v místní síti."},  // 252
    {"Could not join that game.", "K té hře se nepodařilo připojit."},  // 253
    {"The world {0} could not be started.", "Svět {0} se nepodařilo spustit."},  // 254
    {"Mission #{0} could not be started.", "Misi č. {0} se nepodařilo spustit."},  // 255
    {"Back in the match !", "Zpátky v zápase!"},  // 256
    {"{0} kill, ", "{0} zásah, "},  // 257
    {"{0} kills, ", "{0} zásahy, |{0} zásahů, "},  // 258
    {"{0} death", "{0} smrt"},  // 259
    {"{0} deaths", "{0} smrti|{0} smrtí"},  // 260
    {"{0} could not be read.", "{0} nelze přečíst."},  // 261
    {"{0} is back !", "{0} je zpět!"},  // 262
    {"No server: the local network only (from the next start).", "Žádný server: jen místní síť (od příštího spuštění)."},  // 263
    {"The server {0} is used from the game's next start.", "Server {0} se použije od příštího spuštění hry."},  // 264
    {"the host left", "hostitel odešel"},  // 265
    {"removed by the host", "vyřazen hostitelem"},  // 266
    {"signed out", "odhlášen"},  // 267
    {"the connection was lost", "spojení se ztratilo"},  // 268
    {"the network could not start: {0}", "síť se nepodařilo spustit: {0}"},  // 269
    {"no sign-in: {0}", "bez přihlášení: {0}"},  // 270
    {"no search: {0}", "bez hledání: {0}"},  // 271
    {"search failed: {0}", "hledání selhalo: {0}"},  // 272
    {"the game could not be created: {0}", "hru se nepodařilo vytvořit: {0}"},  // 273
    {"could not join: {0}", "nelze se připojit: {0}"},  // 274
    {"this build has no network game", "tato verze nemá síťovou hru"},  // 275
    {"Main hub", "Hlavní hub"},  // 276
    {"Bonus world", "Bonusový svět"},  // 277
    {"World {0}", "Svět {0}"},  // 278
    {"World {0}, mission {1}", "Svět {0}, mise {1}"},  // 279
    {"World {0} could not be exported.", "Svět {0} se nepodařilo exportovat."},  // 280
    {"Slot {0} has no world.", "Slot {0} nemá žádný svět."},  // 281
    {"World {0} exported: downloaded as {1}.", "Svět {0} exportován: stažen jako {1}."},  // 282
    {"World {0} exported to {1}.", "Svět {0} exportován do {1}."},  // 283
    {"World {0} has no backup.", "Svět {0} nemá zálohu."},  // 284
    {"World {0} is back as it was.", "Svět {0} je zpět, jak byl."},  // 285
    {"World {0}: backup restored. Again: an older one.", "Svět {0}: záloha obnovena. Znovu: starší."},  // 286
    {"Imported: on the right; a click copies it into a slot.", "Importované: vpravo; klik je zkopíruje do slotu."},  // 287
    {"Click a world to bring back its backup.", "Klikni na svět a vrať jeho zálohu."},  // 288
    {"Click a world to export it.", "Klikni na svět a exportuj ho."},  // 289
    {"Choose a .vwr file: it is listed on the right.", "Vyber soubor .vwr: objeví se vpravo."},  // 290
    {"Put .vwr files in {0}/: they are listed on the right.", "Dej soubory .vwr do {0}/: objeví se vpravo."},  // 291
    {"World {0} deleted (Backups brings it back).", "Svět {0} smazán (Zálohy ho vrátí)."},  // 292
    {"3D World Editor - Player {0}", "3D editor světů - Hráč {0}"},  // 293
    {"New world", "Nový svět"},  // 294
    {"Delete?", "Smazat?"},  // 295
    {"Restore", "Obnovit"},  // 296
    {"No backup", "Bez zálohy"},  // 297
    {"Backups", "Zálohy"},  // 298
    {"Other worlds", "Jiné světy"},  // 299
    {"(no free slot)", "(žádný volný slot)"},  // 300
    {"(click: copy to a slot)", "(klik: kopie do slotu)"},  // 301
    {"Delete {0}? Click its bin again.", "Smazat {0}? Klikni znovu na koš."},  // 302
    {"{0} could not be deleted.", "{0} nelze smazat."},  // 303
    {"{0} deleted.", "{0} smazáno."},  // 304
    {"Type its name or use the keys: OK keeps it, Cancel leaves it as it was.", "Napiš název nebo použij klávesy: OK ho uloží, Zrušit ho nechá, jak byl."},  // 305
    {"The ombrix has no name now.", "Sada teď nemá název."},  // 306
    {"Named {0}.", "Pojmenováno {0}."},  // 307
    {"The name could not be kept.", "Název se nepodařilo uložit."},  // 308
    {"Nothing to export: the ombrix has no place yet.", "Není co exportovat: sada zatím nemá žádné místo."},  // 309
    {" ({0} demo with it)", " (s {0} demem)"},  // 310
    {" ({0} demos with it)", " (s {0} demy)"},  // 311
    {"Ombrix exported: downloaded as {0}{1}.", "Sada exportována: stažena jako {0}{1}."},  // 312
    {"Ombrix exported to {0}{1}.", "Sada exportována do {0}{1}."},  // 313
    {"Choose a .ombrix file: it is listed on the right.", "Vyber soubor .ombrix: objeví se vpravo."},  // 314
    {"Put .ombrix files in {0}/: they are listed on the right.", "Dej soubory .ombrix do {0}/: objeví se vpravo."},  // 315
    {"{0} has no backup.", "{0} nemá zálohu."},  // 316
    {"{0} is back.", "{0} je zpět."},  // 317
    {"{0} is back as it was.", "{0} je zpět, jak byl."},  // 318
    {"{0}: backup restored. Again: an older one.", "{0}: záloha obnovena. Znovu: starší."},  // 319
    {"The file is listed on the right: two clicks make it this ombrix.", "Soubor je vpravo: dvě kliknutí z něj udělají tuto sadu."},  // 320
    {"The ombrix has no place to delete.", "Sada nemá žádné místo ke smazání."},  // 321
    {"Delete the whole ombrix? Click again (Import brings it back).", "Smazat celou sadu? Klikni znovu (Importovat ji vrátí)."},  // 322
    {"The ombrix could not be kept first: nothing was deleted.", "Sadu se nejdřív nepodařilo uložit: nic nebylo smazáno."},  // 323
    {"Ombrix deleted, kept as {0} (Import brings it back).", "Sada smazána, uložena jako {0} (Importovat ji vrátí)."},  // 324
    {"Click a place to bring back its backup.", "Klikni na místo a vrať jeho zálohu."},  // 325
    {"Replace this ombrix with {0}? Click it again.", "Nahradit tuto sadu za {0}? Klikni na ni znovu."},  // 326
    {"{0} is not a ombrix this game can read.", "{0} není sada, kterou tato hra umí přečíst."},  // 327
    {"{0} place", "{0} místo"},  // 328
    {"{0} places", "{0} místa|{0} míst"},  // 329
    {"{0}: {1} imported (Backups brings back the old ones).", "{0}: {1} importováno (Zálohy vrátí ty staré)."},  // 330
    {"{0}: {1} and {2} (Pause > Record > Import) imported.", "{0}: {1} a {2} (Pauza > Nahrát > Importovat) importováno."},  // 331
    {"{0} demo", "{0} demo"},  // 332
    {"{0} demos", "{0} dema|{0} dem"},  // 333
    {"{0} deleted (Backups brings it back).", "{0} smazáno (Zálohy ho vrátí)."},  // 334
    {" - Player {0}", " - Hráč {0}"},  // 335
    {"(click: name it)", "(klik: pojmenovat)"},  // 336
    {"New", "Nová"},  // 337
    {"Hub", "Hub"},  // 338
    {"Bonus", "Bonus"},  // 339
    {"Hub {0}", "Hub {0}"},  // 340
    {"Worlds (a click selects one)", "Světy (klik jeden vybere)"},  // 341
    {"World {0}: its hub and missions", "Svět {0}: jeho hub a mise"},  // 342
    {"Your own ombrix, played from the main menu's Ombrix button.", "Tvoje vlastní sada, hraná tlačítkem Sada v hlavním menu."},  // 343
    {"Main hub: world signs 1-14 lead to the worlds.", "Hlavní hub: značky světů 1-14 vedou do světů."},  // 344
    {"World hub: mission signs 1-8, a door beside each but the first opens when the one before is won; the golden key ends the world. The return sign leads back.", "Hub světa: značky misí 1-8, dveře u každé kromě první se otevřou po výhře v té předchozí; zlatý klíč končí svět. Značka návratu vede zpět."},  // 345
    {"Faint: not made yet; a click makes it. The bin deletes (two clicks); Backups brings it back.", "Bledé: ještě nevytvořené; klik je vytvoří. Koš maže (dvě kliknutí); Zálohy to vrátí."},  // 346
    {"Import a ombrix", "Importovat sadu"},  // 347
    {"No .ombrix file to import yet.", "Zatím žádný soubor .ombrix k importu."},  // 348
    {"Replace? Click again", "Nahradit? Klikni znovu"},  // 349
    {"Delete? Its bin again", "Smazat? Znovu koš"},  // 350
    {"Delete all? Again", "Smazat vše? Znovu"},  // 351
    {"Delete ombrix", "Smazat sadu"},  // 352
    {"Save", "Uložit"},  // 353
    {"Undo", "Zpět"},  // 354
    {"Redo", "Znovu"},  // 355
    {"Select 3D", "Výběr 3D"},  // 356
    {"Remove", "Odebrat"},  // 357
    {"Turn", "Otočit"},  // 358
    {"Variant", "Varianta"},  // 359
    {"Pick object", "Vybrat objekt"},  // 360
    {"Set end", "Nastavit konec"},  // 361
    {"Next field", "Další pole"},  // 362
    {"Value +", "Hodnota +"},  // 363
    {"Value -", "Hodnota -"},  // 364
    {"Delete obj", "Smazat obj."},  // 365
    {"Copy box", "Kopírovat blok"},  // 366
    {"Paste", "Vložit"},  // 367
    {"Turn copy", "Otočit kopii"},  // 368
    {"Mirror", "Zrcadlit"},  // 369
    {"Box fill", "Vyplnit blok"},  // 370
    {"Keep", "Ponechat"},  // 371
    {"Reset XYZ", "Vynulovat XYZ"},  // 372
    {"Stop", "Stop"},  // 373
    {"Close tools", "Zavřít nástroje"},  // 374
    {"Tools", "Nástroje"},  // 375
    {"Move", "Posun"},  // 376
    {"Up", "Nahoru"},  // 377
    {"Down", "Dolů"},  // 378
    {"Y: fly  A: click", "Y: let  A: klik"},  // 379
    {"Y: pointer  A: place  X: remove", "Y: ukazatel  A: položit  X: odebrat"},  // 380
    {"PLACE", "POLOŽ"},  // 381
    {"Not yet implemented.", "Zatím není hotové."},  // 382
    {"{0} start X:{1} Y:{2} Z:{3}", "{0} start X:{1} Y:{2} Z:{3}"},  // 383
    {"Red selection X:{0} Y:{1} Z:{2}", "Červený výběr X:{0} Y:{1} Z:{2}"},  // 384
    {"{0} Mirvo: O turns, DEL removes", "{0} Mirvo: O otáčí, DEL odebere"},  // 385
    {"NOT SAVED: the file on disk is unchanged", "NEULOŽENO: soubor na disku je beze změny"},  // 386
    {"Selection {0} x {1} x {2}: PLACE fills, remove clears, Cancel clears selection", "Výběr {0} x {1} x {2}: POLOŽ vyplní, odebrat vyčistí, Zrušit zruší výběr"},  // 387
    {"Click where it goes (its end). ESC or a click on it: it stays.", "Klikni, kam má jít (jeho konec). ESC nebo klik na něj: zůstane."},  // 388
    {"C again on the other corner: copied. ESC: cancel", "C znovu na druhém rohu: zkopírováno. ESC: zrušit"},  // 389
    {"F again on the other corner: filled. ESC: cancel", "F znovu na druhém rohu: vyplněno. ESC: zrušit"},  // 390
    {", turned {0}", ", otočeno {0}"},  // 391
    {", mirrored", ", zrcadleno"},  // 392
    {"PASTING {0}: a click stamps it at the red preview", "VKLÁDÁNÍ {0}: klik ho otiskne na červený náhled"},  // 393
    {"CTRL+click: keeps what is under its air  Q: turn  X: mirror  P/ESC: stop", "CTRL+klik: ponechá, co je pod jeho vzduchem  Q: otočit  X: zrcadlit  P/ESC: konec"},  // 394
    {"Copied {0}. P: paste it", "Zkopírováno {0}. P: vložit"},  // 395
    {"LEFT CLICK/PLACE: cyan preview   DEL/MIDDLE: remove red selection", "LEVÝ KLIK/POLOŽ: azurový náhled   DEL/PROSTŘEDNÍ: odebrat červený výběr"},  // 396
    {"Click the block just placed again: its next variant", "Klikni znovu na právě položený blok: jeho další varianta"},  // 397
    {"V: next variant of the aimed block   CTRL+click: no cycling", "V: další varianta zaměřeného bloku   CTRL+klik: bez střídání"},  // 398
    {"O: turn the aimed tile, model, object or decor", "O: otočit zaměřenou dlaždici, model, objekt nebo dekoraci"},  // 399
    {"Lift or creature: place it, then click where it goes", "Výtah nebo tvor: polož ho, pak klikni, kam má jít"},  // 400
    {"G: pick object/Mirvo start  T: object end  TAB +/-: values  DEL: remove", "G: vybrat objekt/start Mirva  T: konec objektu  TAB +/-: hodnoty  DEL: odebrat"},  // 401
    {"F: box fill  ESC: cancel  U/R: undo/redo  ENTER: save", "F: vyplnit blok  ESC: zrušit  U/R: zpět/znovu  ENTER: uložit"},  // 402
    {"C C: copy a box (two corners)  P: paste it  Q: turn  X: mirror", "C C: kopírovat blok (dva rohy)  P: vložit  Q: otočit  X: zrcadlit"},  // 403
    {"M: music  ARROWS: background  RMB: look  WASD: fly  CTRL: up  SHIFT/Z: down", "M: hudba  ŠIPKY: pozadí  PTM: rozhled  WASD: let  CTRL: nahoru  SHIFT/Z: dolů"},  // 404
    {"SPACE/PLACE: place   SHIFT + NUMPAD: extend a 3D selection", "MEZERNÍK/POLOŽ: položit   SHIFT + NUMPAD: rozšířit výběr 3D"},  // 405
    {"NUMPAD: fixed coordinate  NUMPAD5: aim again  H: hide keys", "NUMPAD: pevná souřadnice  NUMPAD5: znovu zamířit  H: skrýt klávesy"},  // 406
    {"H: keys", "H: klávesy"},  // 407
    {"Language", "Jazyk"},  // 408
};
const std::uint64_t kCzechTranslationCount = kTranslationRowCount;

}  // namespace OmbrixDravlin::Game
