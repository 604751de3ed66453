#include "game/text/TranslationTables.h"

namespace OmbrixDravlin::Game {

// constinit: the compiler fills the table; nothing runs at start-up.
constinit const TranslationRow kHungarianTranslations[kTranslationRowCount] = {
    {"Import a demo: choose the file", "Demó importálása: válaszd ki a fájlt"},  // 0
    {"Save the recording", "Felvétel mentése"},  // 1
    {"Name it: Save keeps it in My recordings, Discard drops it.", "Adj nevet: a Mentés a Felvételeim közé teszi, az Elvetés eldobja."},  // 2
    {"Discard", "Elvetés"},  // 3
    {"Discard the recording? Press Discard again.", "Elveted a felvételt? Nyomd meg újra az Elvetés gombot."},  // 4
    {"The recording was discarded.", "A felvétel elvetve."},  // 5
    {"The recording could not be saved.", "A felvételt nem sikerült menteni."},  // 6
    {"Saved in My recordings: {0}.", "Mentve a Felvételeim közé: {0}."},  // 7
    {"Recordings are made in a mission with Pause > Record and kept in My recordings.", "Felvételt küldetésben a Szünet > Felvétel gombbal készíthetsz; a Felvételeim közt marad."},  // 8
    {"A recording of an older version cannot be a menu demo.", "Régebbi verzió felvétele nem lehet menübemutató."},  // 9
    {"Add file", "Fájl hozzáadása"},  // 10
    {"Choose a recording first.", "Előbb válassz egy felvételt."},  // 11
    {"Delete", "Törlés"},  // 12
    {"Delete {0}? Press Delete again.", "Törlöd ezt: {0}? Nyomd meg újra a Törlés gombot."},  // 13
    {"It is the file {0}.", "Ez a fájl: {0}."},  // 14
    {"It played differently than it was recorded.", "Másképp játszódott le, mint ahogy felvették."},  // 15
    {"Menu demo", "Menübemutató"},  // 16
    {"Menu demo: choose the position for {0}", "Menübemutató: válassz helyet ehhez: {0}"},  // 17
    {"My recordings", "Felvételeim"},  // 18
    {"My recordings, Export, Name or Original; record in a mission: Pause > Record.", "Felvételeim, Exportálás, Név vagy Eredeti; felvétel küldetésben: Szünet > Felvétel."},  // 19
    {"Recorded with an older version: it may play differently.", "Régebbi verzióval felvéve: másképp játszódhat le."},  // 20
    {"Rename", "Átnevezés"},  // 21
    {"The recording could not be renamed. Use a name with a letter or digit.", "A felvételt nem sikerült átnevezni. Adj meg betűt vagy számjegyet tartalmazó nevet."},  // 22
    {"older version: may play differently", "régebbi verzió: másképp játszódhat le"},  // 23
    {"Play", "Játék"},  // 24
    {"Home", "Kezdőlap"},  // 25
    {"Back", "Vissza"},  // 26
    {"Restart", "Újra"},  // 27
    {"Continue", "Folytatás"},  // 28
    {"Setup", "Beállítások"},  // 29
    {"Sound effects", "Hangeffektek"},  // 30
    {"Jump button on the right", "Ugrás gomb jobbra"},  // 31
    {"Automatic zoom on action", "Automatikus zoom akciónál"},  // 32
    {"Accelerometer", "Gyorsulásmérő"},  // 33
    {"{0} :\nErase progress", "{0}:\nHaladás törlése"},  // 34
    {"Player {0}", "{0} játékos"},  // 35
    {"Main gates : {0}/12", "Főkapuk: {0}/12"},  // 36
    {"Secondary gates : {0}/52", "Mellékkapuk: {0}/52"},  // 37
    {"Mirvo : {0}", "Mirvo: {0}"},  // 38
    {" : {0} gate", ": {0} kapu"},  // 39
    {" : {0} gates", ": {0} kapu"},  // 40
    {"Ombrix", "Csomag"},  // 41
    {"Help", "Súgó"},  // 42
    {"Window", "Ablak"},  // 43
    {"Fullscreen", "Teljes képernyő"},  // 44
    {"Exit", "Kilépés"},  // 45
    {"Demo", "Demó"},  // 46
    {"Demos", "Demók"},  // 47
    {"3D World", "3D világ"},  // 48
    {"Editor", "Szerkesztő"},  // 49
    {"Loading", "Betöltés"},  // 50
    {"Record", "Felvétel"},  // 51
    {"Original", "Eredeti"},  // 52
    {"Nickname", "Becenév"},  // 53
    {"Music", "Zene"},  // 54
    {"Sensitivity", "Érzékenység"},  // 55
    {"3D terrain", "3D terep"},  // 56
    {"3D effects\n{0}", "3D effektek\n{0}"},  // 57
    {"Off", "Ki"},  // 58
    {"Low", "Alacsony"},  // 59
    {"Medium", "Közepes"},  // 60
    {"High", "Magas"},  // 61
    {"Ultra", "Ultra"},  // 62
    {"Frame rate: {0} fps", "Képkockasebesség: {0} fps"},  // 63
    {"Auto", "Auto"},  // 64
    {"Textures: {0}\n(next start)", "Textúrák: {0}\n(következő indításkor)"},  // 65
    {"Fire", "Tűz"},  // 66
    {"Thank you for playing Ombrix Dravlin!", "Köszönjük, hogy az Ombrix Dravlinnal játszottál!"},  // 67
    {"We hope Mirvo's ombrix was as much fun to play as to build.", "Reméljük, Mirvo csomagjával játszani is olyan jó volt, mint megépíteni."},  // 68
    {"Made by the Ombrix Dravlin team.", "Készítette az Ombrix Dravlin csapata."},  // 69
    {"A key, a click or a button closes the game.", "Egy billentyű, egy kattintás vagy egy gomb bezárja a játékot."},  // 70
    {"Ombrix Dravlin - Controls", "Ombrix Dravlin - Irányítás"},  // 71
    {"KEYBOARD", "BILLENTYŰZET"},  // 72
    {"GAMEPAD", "GAMEPAD"},  // 73
    {"MOUSE", "EGÉR"},  // 74
    {"W / Up: walk forward", "W / Fel: előre"},  // 75
    {"A D / Left Right: turn", "A D / Bal Jobb: fordulás"},  // 76
    {"S / Down: turn around, then walk", "S / Le: megfordulás, majd séta"},  // 77
    {"Left Ctrl: jump / helicopter up", "Bal Ctrl: ugrás / helikopter fel"},  // 78
    {"Space: action / enter / leave", "Szóköz: akció / beszállás / kiszállás"},  // 79
    {"F: vehicle glue; Ctrl: tank glue", "F: járműragasztó; Ctrl: tankragasztó"},  // 80
    {"X / Right Ctrl: back up", "X / Jobb Ctrl: hátrálás"},  // 81
    {"Left Shift: crouch / dive", "Bal Shift: guggolás / merülés"},  // 82
    {"Crouch + S / Down: pull crate", "Guggolás + S / Le: láda húzása"},  // 83
    {"Right Shift: look / helicopter up", "Jobb Shift: nézés / helikopter fel"},  // 84
    {"Esc: pause / continue", "Esc: szünet / folytatás"},  // 85
    {"Enter: Play / Continue", "Enter: Játék / Folytatás"},  // 86
    {"F1: show / hide this help", "F1: ez a súgó be / ki"},  // 87
    {"F3: first / third person", "F3: első / harmadik személy"},  // 88
    {"F11: full screen", "F11: teljes képernyő"},  // 89
    {"F5 / F4 / F6: speed 1x / 1.5x / 2x", "F5 / F4 / F6: sebesség 1x / 1,5x / 2x"},  // 90
    {"Tab: slow / normal speed", "Tab: lassú / normál sebesség"},  // 91
    {"F12: cheat menu", "F12: csalásmenü"},  // 92
    {"F7 / F8: faster (quick cheat)", "F7 / F8: gyorsabb (gyors csalás)"},  // 93
    {"Left stick / D-pad: walk, turn", "Bal kar / iránykereszt: séta, fordulás"},  // 94
    {"Down: turn around, then walk", "Le: megfordulás, majd séta"},  // 95
    {"A: jump / helicopter up", "A: ugrás / helikopter fel"},  // 96
    {"A: Play / Continue in menus", "A: Játék / Folytatás a menükben"},  // 97
    {"B / X: action / enter / leave", "B / X: akció / beszállás / kiszállás"},  // 98
    {"LT (1 s): cheat keyboard", "LT (1 s): csalásbillentyűzet"},  // 99
    {"RT: vehicle glue shot / drop", "RT: jármű ragasztólövése / ledobás"},  // 100
    {"RB: back up", "RB: hátrálás"},  // 101
    {"LB: crouch / dive", "LB: guggolás / merülés"},  // 102
    {"LB + Down: pull crate", "LB + Le: láda húzása"},  // 103
    {"Y: look up", "Y: felnézés"},  // 104
    {"Start / Back: pause / continue", "Start / Back: szünet / folytatás"},  // 105
    {"Left click: menu buttons", "Bal kattintás: menügombok"},  // 106
    {"Hold left + drag: look around", "Bal gomb nyomva + húzás: körbenézés"},  // 107
    {"Walking returns the camera", "Séta közben a kamera visszaáll"},  // 108
    {"Touch Fire: tank / helicopter glue", "Tűz érintése: tank / helikopter ragasztó"},  // 109
    {"Touch controls: touch screens only", "Érintéses vezérlés: csak érintőképernyőn"},  // 110
    {"Type help: cheats explained", "Írd be: help - a csalások magyarázata"},  // 111
    {"Cheats disabled", "Csalások kikapcsolva"},  // 112
    {"[Close]", "[Bezárás]"},  // 113
    {"Game paused - F1 or Esc to close", "Játék szüneteltetve - F1 vagy Esc bezárja"},  // 114
    {"Name: {0}", "Név: {0}"},  // 115
    {"Delete it? Click its bin again.", "Törlöd? Kattints újra a kukájára."},  // 116
    {"Export", "Exportálás"},  // 117
    {"Import", "Importálás"},  // 118
    {"Name", "Név"},  // 119
    {"Shift", "Shift"},  // 120
    {"Del", "Del"},  // 121
    {"Space", "Szóköz"},  // 122
    {"Cancel", "Mégse"},  // 123
    {"Version {0}", "Verzió {0}"},  // 124
    {"Message", "Üzenet"},  // 125
    {"Sure?", "Biztos?"},  // 126
    {"REC", "REC"},  // 127
    {"Nickname:  {0}", "Becenév:  {0}"},  // 128
    {"Shown in the menu and in the network game. Empty: {0}.", "A menüben és a hálózati játékban látszik. Üres: {0}."},  // 129
    {"OK or Enter keeps it, Cancel or Escape leaves it as it was.", "Az OK vagy Enter megtartja, a Mégse vagy Esc változatlanul hagyja."},  // 130
    {"{0}'s nickname", "{0} beceneve"},  // 131
    {"Watching {0}  ({1} life)", "{0} nézése  ({1} élet)"},  // 132
    {"Watching {0}  ({1} lives)", "{0} nézése  ({1} élet)"},  // 133
    {"Left / right: another player.  Space: the results.", "Bal / jobb: másik játékos.  Szóköz: eredmények."},  // 134
    {"The others play on: time left {0} (the host waits for the end).", "A többiek játszanak tovább: hátralévő idő {0} (a házigazda megvárja a végét)."},  // 135
    {"Not created: {0}", "Nem jött létre: {0}"},  // 136
    {"Mission {0}: the world as shipped again.", "{0}. küldetés: a világ ismét gyári állapotban."},  // 137
    {"Mission {0}: the world as shipped from the next start.", "{0}. küldetés: a világ gyári állapotban a következő indítástól."},  // 138
    {"Recorded", "Felvett"},  // 139
    {"Shipped", "Gyári"},  // 140
    {"Empty", "Üres"},  // 141
    {"Ombrix {0}", "{0}. csomag"},  // 142
    {"Mission {0}", "{0}. küldetés"},  // 143
    {"(unplayable)", "(nem játszható)"},  // 144
    {"Click a position to export its demo.", "Kattints egy helyre a demója exportálásához."},  // 145
    {"Click a recorded position to name its demo.", "Kattints egy felvett helyre a demója elnevezéséhez."},  // 146
    {"Position {0} plays its shipped demo again.", "A(z) {0}. hely ismét a gyári demóját játssza."},  // 147
    {"Type its name or use the keys: OK keeps it, Cancel leaves it.", "Írd be a nevét, vagy használd a gombokat: OK megtartja, Mégse elveti."},  // 148
    {"Position {0}: a name needs a letter or a digit; it was left as it was.", "{0}. hely: a névhez betű vagy számjegy kell; változatlan maradt."},  // 149
    {"Position {0} is named {1}.", "A(z) {0}. hely neve {1}."},  // 150
    {"Position {0} could not be named.", "A(z) {0}. helyet nem sikerült elnevezni."},  // 151
    {"Name the demo in position {0}", "Nevezd el a(z) {0}. hely demóját"},  // 152
    {"Name a demo: choose its position", "Demó elnevezése: válassz helyet"},  // 153
    {"Export a demo: choose its position", "Demó exportálása: válassz helyet"},  // 154
    {"The demo positions", "A demóhelyek"},  // 155
    {"Record a demo: choose its position", "Demó felvétele: válassz helyet"},  // 156
    {"Put .odemo files in {0}/ to import them.", "Tedd a .odemo fájlokat ide: {0}/, hogy importáld őket."},  // 157
    {"ombrix {0}, {1} s", "{0}. csomag, {1} s"},  // 158
    {"mission {0}, {1} s", "{0}. küldetés, {1} s"},  // 159
    {"Choose a .odemo file: it is listed here.", "Válassz egy .odemo fájlt: itt jelenik meg."},  // 160
    {"Position {0} has no recording of yours to name.", "A(z) {0}. helyen nincs elnevezhető saját felvételed."},  // 161
    {"The recording in position {0} cannot be read.", "A(z) {0}. hely felvétele nem olvasható."},  // 162
    {"Position {0} has no demo to export.", "A(z) {0}. helyen nincs exportálható demó."},  // 163
    {"Demo {0} exported: downloaded as {1}.", "{0} demó exportálva: letöltve ezen a néven: {1}."},  // 164
    {"Demo {0} exported to {1}.", "{0} demó exportálva ide: {1}."},  // 165
    {"{0} cannot be imported: {1}.", "{0} nem importálható: {1}."},  // 166
    {"Position {0} plays {1} now.", "A(z) {0}. hely most ezt játssza: {1}."},  // 167
    {"The demo could not be recorded.", "A demót nem sikerült felvenni."},  // 168
    {"missing", "hiányzik"},  // 169
    {"damaged or not a demo", "sérült vagy nem demó"},  // 170
    {"another demo format", "más demóformátum"},  // 171
    {"recorded with another simulation revision", "más szimulációs változattal felvéve"},  // 172
    {"its world is missing", "a világa hiányzik"},  // 173
    {"plays from its own world copy", "saját világmásolatából játszik"},  // 174
    {"its world has changed", "a világa megváltozott"},  // 175
    {"unknown", "ismeretlen"},  // 176
    {"Multiplayer", "Többjátékos"},  // 177
    {"Yellow", "Sárga"},  // 178
    {"Orange", "Narancs"},  // 179
    {"Blue", "Kék"},  // 180
    {"Green", "Zöld"},  // 181
    {"Available games on the network :", "Elérhető játékok a hálózaton:"},  // 182
    {"Join selected game", "Csatlakozás a játékhoz"},  // 183
    {"New game", "Új játék"},  // 184
    {"Update list", "Lista frissítése"},  // 185
    {"Player list :", "Játékosok:"},  // 186
    {"Chat zone :", "Csevegés:"},  // 187
    {"Send message", "Üzenet küldése"},  // 188
    {"Ready ?", "Kész?"},  // 189
    {"Congratulations, you won, you're the only survivor!", "Gratulálok, nyertél, egyedül maradtál életben!"},  // 190
    {"<<<<    P A U S E    >>>>", "<<<<    S Z Ü N E T    >>>>"},  // 191
    {"Time is up !", "Lejárt az idő!"},  // 192
    {"Time is up ! You won: the most lives left.", "Lejárt az idő! Nyertél: neked maradt a legtöbb életed."},  // 193
    {"Time is up ! You share the first place.", "Lejárt az idő! Osztozol az első helyen."},  // 194
    {"Server: none", "Szerver: nincs"},  // 195
    {"Host address: none", "Gazdagép címe: nincs"},  // 196
    {"Mission #{0}", "{0}. küldetés"},  // 197
    {"{0} has left the game ...", "{0} kilépett a játékból ..."},  // 198
    {"{0} has been just knocked out ...", "{0} épp kiesett ..."},  // 199
    {"{0} has no life left !", "{0} élete elfogyott!"},  // 200
    {"{0} has only one more life left !", "{0} már csak egy élete maradt!"},  // 201
    {"{0} has {1} lives left !", "{0} még {1} élete van!"},  // 202
    {"{0} got {1} !", "{0} elkapta: {1}!"},  // 203
    {"You got {0} !", "Elkaptad: {0}!"},  // 204
    {"{0} got you !", "{0} elkapott téged!"},  // 205
    {"My world {0}", "{0}. saját világ"},  // 206
    {"This version has no network game.", "Ebben a verzióban nincs hálózati játék."},  // 207
    {"No multiplayer world is installed.", "Nincs telepítve többjátékos világ."},  // 208
    {"Not a server: {0} ({1}).", "Nem szerver: {0} ({1})."},  // 209
    {"Say:  {0}", "Mondd:  {0}"},  // 210
    {"Time left {0}", "Hátralévő idő {0}"},  // 211
    {"the host does not answer", "a házigazda nem válaszol"},  // 212
    {"The game did not take us (full, or another version).", "A játék nem fogadott minket (tele van, vagy más verzió)."},  // 213
    {"The network game ended: {0}.", "A hálózati játék véget ért: {0}."},  // 214
    {"Server:  {0}", "Szerver:  {0}"},  // 215
    {"The gamer services server for internet games: its name or address, :port if not 47831.", "Az internetes játékok szolgáltatásszervere: neve vagy címe, :port, ha nem 47831."},  // 216
    {"Empty: none. OK keeps it; the game uses it from its next start.", "Üres: nincs. Az OK megtartja; a játék a következő indítástól használja."},  // 217
    {"Host address:  {0}", "Gazdagép címe:  {0}"},  // 218
    {"Its IP address or name (192.168.1.20, a ZeroTier address, a router's address).", "IP-címe vagy neve (192.168.1.20, ZeroTier-cím, egy router címe)."},  // 219
    {"Empty: the local network only. OK keeps it.", "Üres: csak a helyi hálózat. Az OK megtartja."},  // 220
    {"You play as {0}.", "Ezen a néven játszol: {0}."},  // 221
    {"Signing in as {0} ...", "Bejelentkezés: {0} ..."},  // 222
    {"Server: {0}", "Szerver: {0}"},  // 223
    {"Sign in at the server", "Bejelentkezés a szerverre"},  // 224
    {"Internet games (local: here)", "Internetes játékok (helyi: itt)"},  // 225
    {"Local games (internet: here)", "Helyi játékok (internetes: itt)"},  // 226
    {"Host address: {0}", "Gazdagép címe: {0}"},  // 227
    {"Available games on the internet :", "Elérhető játékok az interneten:"},  // 228
    {"No game found yet. Make a new one, or wait for one.", "Még nincs játék. Hozz létre egyet, vagy várj egyre."},  // 229
    {"World: {0}", "Világ: {0}"},  // 230
    {"Receiving the host's world ... {0} %", "A házigazda világának fogadása ... {0} %"},  // 231
    {"  (host)", "  (házigazda)"},  // 232
    {"  (you)", "  (te)"},  // 233
    {"playing", "játszik"},  // 234
    {"Ready", "Kész"},  // 235
    {"1st", "1."},  // 236
    {"2nd", "2."},  // 237
    {"3rd", "3."},  // 238
    {"4th", "4."},  // 239
    {"Lives: {0}", "Életek: {0}"},  // 240
    {"Time limit: none", "Időkorlát: nincs"},  // 241
    {"Time limit: {0} min", "Időkorlát: {0} perc"},  // 242
    {"Waiting for the host ...", "Várakozás a házigazdára ..."},  // 243
    {"Start when every player is ready (two at least).", "Indítás, ha minden játékos kész (legalább ketten)."},  // 244
    {"Colour", "Szín"},  // 245
    {"Start", "Indítás"},  // 246
    {"Leave", "Távozás"},  // 247
    {"Not an address: {0} ({1}).", "Nem cím: {0} ({1})."},  // 248
    {"Games are searched on the local network.", "Játékok keresése a helyi hálózaton."},  // 249
    {"Games are searched at {0} too.", "Játékok keresése itt is: {0}."},  // 250
    {"Games on the internet, through the server.", "Internetes játékok, a szerveren át."},  // 251
    {"Games on the local network.", "Játékok a helyi hálózaton."},  // 252
    {"Could not join that game.", "Nem sikerült csatlakozni a játékhoz."},  // 253
    {"The world {0} could not be started.", "A(z) {0} világot nem sikerült elindítani."},  // 254
    {"Mission #{0} could not be started.", "A(z) {0}. küldetést nem sikerült elindítani."},  // 255
    {"Back in the match !", "Újra a meccsben!"},  // 256
    {"{0} kill, ", "{0} találat, "},  // 257
    {"{0} kills, ", "{0} találat, "},  // 258
    {"{0} death", "{0} halál"},  // 259
    {"{0} deaths", "{0} halál"},  // 260
    {"{0} could not be read.", "{0} nem olvasható."},  // 261
    {"{0} is back !", "{0} visszatért!"},  // 262
    {"No server: the local network only (from the next start).", "Nincs szerver: csak a helyi hálózat (a következő indítástól)."},  // 263
    {"The server {0} is used from the game's next start.", "A(z) {0} szervert a játék a következő indításától használja."},  // 264
    {"the host left", "a házigazda kilépett"},  // 265
    {"removed by the host", "a házigazda eltávolított"},  // 266
    {"signed out", "kijelentkezve"},  // 267
    {"the connection was lost", "megszakadt a kapcsolat"},  // 268
    {"the network could not start: {0}", "a hálózat nem indult el: {0}"},  // 269
    {"no sign-in: {0}", "nincs bejelentkezés: {0}"},  // 270
    {"no search: {0}", "nincs keresés: {0}"},  // 271
    {"search failed: {0}", "a keresés sikertelen: {0}"},  // 272
    {"the game could not be created: {0}", "a játékot nem sikerült létrehozni: {0}"},  // 273
    {"could not join: {0}", "nem sikerült csatlakozni: {0}"},  // 274
    {"this build has no network game", "ebben a változatban nincs hálózati játék"},  // 275
    {"Main hub", "Fő hub"},  // 276
    {"Bonus world", "Bónuszvilág"},  // 277
    {"World {0}", "{0}. világ"},  // 278
    {"World {0}, mission {1}", "{0}. világ, {1}. küldetés"},  // 279
    {"World {0} could not be exported.", "A(z) {0}. világot nem sikerült exportálni."},  // 280
    {"Slot {0} has no world.", "A(z) {0}. tárhelyen nincs világ."},  // 281
    {"World {0} exported: downloaded as {1}.", "{0}. világ exportálva: letöltve ezen a néven: {1}."},  // 282
    {"World {0} exported to {1}.", "{0}. világ exportálva ide: {1}."},  // 283
    {"World {0} has no backup.", "A(z) {0}. világnak nincs mentése."},  // 284
    {"World {0} is back as it was.", "A(z) {0}. világ visszaállt a régire."},  // 285
    {"World {0}: backup restored. Again: an older one.", "{0}. világ: mentés visszaállítva. Újra: egy régebbi."},  // 286
    {"Imported: on the right; a click copies it into a slot.", "Importálva: jobbra; egy kattintás egy tárhelyre másolja."},  // 287
    {"Click a world to bring back its backup.", "Kattints egy világra a mentése visszaállításához."},  // 288
    {"Click a world to export it.", "Kattints egy világra az exportálásához."},  // 289
    {"Choose a .vwr file: it is listed on the right.", "Válassz egy .vwr fájlt: jobbra jelenik meg."},  // 290
    {"Put .vwr files in {0}/: they are listed on the right.", "Tedd a .vwr fájlokat ide: {0}/: jobbra jelennek meg."},  // 291
    {"World {0} deleted (Backups brings it back).", "{0}. világ törölve (a Mentések visszahozzák)."},  // 292
    {"3D World Editor - Player {0}", "3D világszerkesztő - {0} játékos"},  // 293
    {"New world", "Új világ"},  // 294
    {"Delete?", "Törlöd?"},  // 295
    {"Restore", "Visszaállítás"},  // 296
    {"No backup", "Nincs mentés"},  // 297
    {"Backups", "Mentések"},  // 298
    {"Other worlds", "Más világok"},  // 299
    {"(no free slot)", "(nincs szabad tárhely)"},  // 300
    {"(click: copy to a slot)", "(kattintás: tárhelyre másolás)"},  // 301
    {"Delete {0}? Click its bin again.", "Törlöd ezt: {0}? Kattints újra a kukájára."},  // 302
    {"{0} could not be deleted.", "{0} nem törölhető."},  // 303
    {"{0} deleted.", "{0} törölve."},  // 304
    {"Type its name or use the keys: OK keeps it, Cancel leaves it as it was.", "Írd be a nevét, vagy használd a gombokat: OK megtartja, Mégse változatlanul hagyja."},  // 305
    {"The ombrix has no name now.", "A csomagnak most nincs neve."},  // 306
    {"Named {0}.", "Új név: {0}."},  // 307
    {"The name could not be kept.", "A nevet nem sikerült megtartani."},  // 308
    {"Nothing to export: the ombrix has no place yet.", "Nincs mit exportálni: a csomagban még nincs hely."},  // 309
    {" ({0} demo with it)", " ({0} demóval)"},  // 310
    {" ({0} demos with it)", " ({0} demóval)"},  // 311
    {"Ombrix exported: downloaded as {0}{1}.", "Csomag exportálva: letöltve ezen a néven: {0}{1}."},  // 312
    {"Ombrix exported to {0}{1}.", "Csomag exportálva ide: {0}{1}."},  // 313
    {"Choose a .ombrix file: it is listed on the right.", "Válassz egy .ombrix fájlt: jobbra jelenik meg."},  // 314
    {"Put .ombrix files in {0}/: they are listed on the right.", "Tedd a .ombrix fájlokat ide: {0}/: jobbra jelennek meg."},  // 315
    {"{0} has no backup.", "{0}: nincs mentés."},  // 316
    {"{0} is back.", "{0} visszatért."},  // 317
    {"{0} is back as it was.", "{0} visszaállt a régire."},  // 318
    {"{0}: backup restored. Again: an older one.", "{0}: mentés visszaállítva. Újra: egy régebbi."},  // 319
    {"The file is listed on the right: two clicks make it this ombrix.", "A fájl jobbra látható: két kattintás teszi ezzé a csomaggá."},  // 320
    {"The ombrix has no place to delete.", "A csomagban nincs törölhető hely."},  // 321
    {"Delete the whole ombrix? Click again (Import brings it back).", "Törlöd az egész csomagot? Kattints újra (az Importálás visszahozza)."},  // 322
    {"The ombrix could not be kept first: nothing was deleted.", "A csomagot nem sikerült előbb megőrizni: semmi sem törlődött."},  // 323
    {"Ombrix deleted, kept as {0} (Import brings it back).", "Csomag törölve, megőrizve ezen a néven: {0} (az Importálás visszahozza)."},  // 324
    {"Click a place to bring back its backup.", "Kattints egy helyre a mentése visszaállításához."},  // 325
    {"Replace this ombrix with {0}? Click it again.", "Lecseréled ezt a csomagot erre: {0}? Kattints rá újra."},  // 326
    {"{0} is not a ombrix this game can read.", "{0} nem olyan csomag, amit ez a játék be tud olvasni."},  // 327
    {"{0} place", "{0} hely"},  // 328
    {"{0} places", "{0} hely"},  // 329
    {"{0}: {1} imported (Backups brings back the old ones).", "{0}: {1} importálva (a Mentések visszahozzák a régieket)."},  // 330
    {"{0}: {1} and {2} (Pause > Record > Import) imported.", "{0}: {1} és {2} (Szünet > Felvétel > Importálás) importálva."},  // 331
    {"{0} demo", "{0} demó"},  // 332
    {"{0} demos", "{0} demó"},  // 333
    {"{0} deleted (Backups brings it back).", "{0} törölve (a Mentések visszahozzák)."},  // 334
    {" - Player {0}", " - {0} játékos"},  // 335
    {"(click: name it)", "(kattintás: elnevezés)"},  // 336
    {"New", "Új"},  // 337
    {"Hub", "Hub"},  // 338
    {"Bonus", "Bónusz"},  // 339
    {"Hub {0}", "{0}. hub"},  // 340
    {"Worlds (a click selects one)", "Világok (kattintással választhatsz)"},  // 341
    {"World {0}: its hub and missions", "{0}. világ: hubja és küldetései"},  // 342
    {"Your own ombrix, played from the main menu's Ombrix button.", "Saját csomagod, a főmenü Csomag gombjával játszható."},  // 343
    {"Main hub: world signs 1-14 lead to the worlds.", "Fő hub: az 1-14. világtáblák a világokhoz vezetnek."},  // 344
    {"World hub: mission signs 1-8, a door beside each but the first opens when the one before is won; the golden key ends the world. The return sign leads back.", "Világhub: 1-8. küldetéstáblák; mindegyik mellett ajtó, amely (az elsőt kivéve) kinyílik, ha az előzőt megnyerted; az aranykulcs befejezi a világot. A visszatérés tábla visszavezet."},  // 345
    {"Faint: not made yet; a click makes it. The bin deletes (two clicks); Backups brings it back.", "Halvány: még nincs kész; egy kattintás létrehozza. A kuka töröl (két kattintás); a Mentések visszahozzák."},  // 346
    {"Import a ombrix", "Csomag importálása"},  // 347
    {"No .ombrix file to import yet.", "Még nincs importálható .ombrix fájl."},  // 348
    {"Replace? Click again", "Lecseréled? Kattints újra"},  // 349
    {"Delete? Its bin again", "Törlöd? Újra a kukája"},  // 350
    {"Delete all? Again", "Mindent törölsz? Újra"},  // 351
    {"Delete ombrix", "Csomag törlése"},  // 352
    {"Save", "Mentés"},  // 353
    {"Undo", "Visszavon"},  // 354
    {"Redo", "Újra"},  // 355
    {"Select 3D", "3D kijelölés"},  // 356
    {"Remove", "Eltávolítás"},  // 357
    {"Turn", "Forgatás"},  // 358
    {"Variant", "Változat"},  // 359
    {"Pick object", "Objektumválasztás"},  // 360
    {"Set end", "Vég beállítása"},  // 361
    {"Next field", "Következő mező"},  // 362
    {"Value +", "Érték +"},  // 363
    {"Value -", "Érték -"},  // 364
    {"Delete obj", "Obj. törlése"},  // 365
    {"Copy box", "Doboz másolása"},  // 366
    {"Paste", "Beillesztés"},  // 367
    {"Turn copy", "Másolat forgatása"},  // 368
    {"Mirror", "Tükrözés"},  // 369
    {"Box fill", "Doboz kitöltése"},  // 370
    {"Keep", "Megtartás"},  // 371
    {"Reset XYZ", "XYZ alaphelyzet"},  // 372
    {"Stop", "Állj"},  // 373
    {"Close tools", "Eszközök bezárása"},  // 374
    {"Tools", "Eszközök"},  // 375
    {"Move", "Mozgatás"},  // 376
    {"Up", "Fel"},  // 377
    {"Down", "Le"},  // 378
    {"Y: fly  A: click", "Y: repülés  A: kattintás"},  // 379
    {"Y: pointer  A: place  X: remove", "Y: mutató  A: lerakás  X: eltávolítás"},  // 380
    {"PLACE", "RAK"},  // 381
    {"Not yet implemented.", "Még nincs megvalósítva."},  // 382
    {"{0} start X:{1} Y:{2} Z:{3}", "{0} start X:{1} Y:{2} Z:{3}"},  // 383
    {"Red selection X:{0} Y:{1} Z:{2}", "Piros kijelölés X:{0} Y:{1} Z:{2}"},  // 384
    {"{0} Mirvo: O turns, DEL removes", "{0} Mirvo: O forgat, DEL eltávolít"},  // 385
    {"NOT SAVED: the file on disk is unchanged", "NINCS MENTVE: a lemezen lévő fájl változatlan"},  // 386
    {"Selection {0} x {1} x {2}: PLACE fills, remove clears, Cancel clears selection", "Kijelölés {0} x {1} x {2}: RAK kitölt, eltávolítás töröl, Mégse a kijelölést törli"},  // 387
    {"Click where it goes (its end). ESC or a click on it: it stays.", "Kattints oda, ahová kerül (a végére). ESC vagy kattintás rá: marad."},  // 388
    {"C again on the other corner: copied. ESC: cancel", "C újra a másik sarkon: másolva. ESC: mégse"},  // 389
    {"F again on the other corner: filled. ESC: cancel", "F újra a másik sarkon: kitöltve. ESC: mégse"},  // 390
    {", turned {0}", ", elforgatva {0}"},  // 391
    {", mirrored", ", tükrözve"},  // 392
    {"PASTING {0}: a click stamps it at the red preview", "BEILLESZTÉS {0}: egy kattintás a piros előnézethez nyomja"},  // 393
    {"CTRL+click: keeps what is under its air  Q: turn  X: mirror  P/ESC: stop", "CTRL+kattintás: megtartja, ami a levegője alatt van  Q: forgatás  X: tükrözés  P/ESC: állj"},  // 394
    {"Copied {0}. P: paste it", "Másolva: {0}. P: beillesztés"},  // 395
    {"LEFT CLICK/PLACE: cyan preview   DEL/MIDDLE: remove red selection", "BAL KATTINTÁS/RAK: cián előnézet   DEL/KÖZÉPSŐ: piros kijelölés eltávolítása"},  // 396
    {"Click the block just placed again: its next variant", "Kattints újra az imént lerakott blokkra: következő változata"},  // 397
    {"V: next variant of the aimed block   CTRL+click: no cycling", "V: a célzott blokk következő változata   CTRL+kattintás: nincs léptetés"},  // 398
    {"O: turn the aimed tile, model, object or decor", "O: a célzott csempe, modell, objektum vagy díszlet forgatása"},  // 399
    {"Lift or creature: place it, then click where it goes", "Lift vagy lény: rakd le, majd kattints oda, ahová kerül"},  // 400
    {"G: pick object/Mirvo start  T: object end  TAB +/-: values  DEL: remove", "G: objektum/Mirvo kezdőhelye  T: objektum vége  TAB +/-: értékek  DEL: eltávolítás"},  // 401
    {"F: box fill  ESC: cancel  U/R: undo/redo  ENTER: save", "F: doboz kitöltése  ESC: mégse  U/R: visszavonás/újra  ENTER: mentés"},  // 402
    {"C C: copy a box (two corners)  P: paste it  Q: turn  X: mirror", "C C: doboz másolása (két sarok)  P: beillesztés  Q: forgatás  X: tükrözés"},  // 403
    {"M: music  ARROWS: background  RMB: look  WASD: fly  CTRL: up  SHIFT/Z: down", "M: zene  NYILAK: háttér  JEG: nézés  WASD: repülés  CTRL: fel  SHIFT/Z: le"},  // 404
    {"SPACE/PLACE: place   SHIFT + NUMPAD: extend a 3D selection", "SZÓKÖZ/RAK: lerakás   SHIFT + NUMPAD: 3D kijelölés bővítése"},  // 405
    {"NUMPAD: fixed coordinate  NUMPAD5: aim again  H: hide keys", "NUMPAD: rögzített koordináta  NUMPAD5: újracélzás  H: gombok elrejtése"},  // 406
    {"H: keys", "H: gombok"},  // 407
    {"Language", "Nyelv"},  // 408
};
const std::uint64_t kHungarianTranslationCount = kTranslationRowCount;

}  // namespace OmbrixDravlin::Game
