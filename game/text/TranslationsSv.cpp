#include "game/text/TranslationTables.h"

namespace OmbrixDravlin::Game {

// constinit: the compiler fills the table; nothing runs at start-up.
constinit const TranslationRow kSwedishTranslations[kTranslationRowCount] = {
    {"Import a demo: choose the file", "Importera en demo: välj filen"},  // 0
    {"Save the recording", "Spara inspelningen"},  // 1
    {"Name it: Save keeps it in My recordings, Discard drops it.", "Namnge den: Spara behåller den i Mina inspelningar, Släng tar bort den."},  // 2
    {"Discard", "Släng"},  // 3
    {"Discard the recording? Press Discard again.", "Slänga inspelningen? Tryck Släng igen."},  // 4
    {"The recording was discarded.", "Inspelningen slängdes."},  // 5
    {"The recording could not be saved.", "Inspelningen kunde inte sparas."},  // 6
    {"Saved in My recordings: {0}.", "Sparad i Mina inspelningar: {0}."},  // 7
    {"Recordings are made in a mission with Pause > Record and kept in My recordings.", "Inspelningar görs i ett uppdrag med Paus > Spela in och sparas i Mina inspelningar."},  // 8
    {"A recording of an older version cannot be a menu demo.", "En inspelning från en äldre version kan inte vara menydemo."},  // 9
    {"Add file", "Lägg till fil"},  // 10
    {"Choose a recording first.", "Välj en inspelning först."},  // 11
    {"Delete", "Ta bort"},  // 12
    {"Delete {0}? Press Delete again.", "Ta bort {0}? Tryck Ta bort igen."},  // 13
    {"It is the file {0}.", "Det är filen {0}."},  // 14
    {"It played differently than it was recorded.", "Den spelades upp annorlunda än den spelades in."},  // 15
    {"Menu demo", "Menydemo"},  // 16
    {"Menu demo: choose the position for {0}", "Menydemo: välj position för {0}"},  // 17
    {"My recordings", "Mina inspelningar"},  // 18
    {"My recordings, Export, Name or Original; record in a mission: Pause > Record.", "Mina inspelningar, Exportera, Namn eller Original; spela in i ett uppdrag: Paus > Spela in."},  // 19
    {"Recorded with an older version: it may play differently.", "Inspelad med en äldre version: kan spelas upp annorlunda."},  // 20
    {"Rename", "Byt namn"},  // 21
    {"The recording could not be renamed. Use a name with a letter or digit.", "Inspelningen kunde inte byta namn. Använd ett namn med en bokstav eller siffra."},  // 22
    {"older version: may play differently", "äldre version: kan spelas upp annorlunda"},  // 23
    {"Play", "Spela"},  // 24
    {"Home", "Hem"},  // 25
    {"Back", "Tillbaka"},  // 26
    {"Restart", "Börja om"},  // 27
    {"Continue", "Fortsätt"},  // 28
    {"Setup", "Inställningar"},  // 29
    {"Sound effects", "Ljudeffekter"},  // 30
    {"Jump button on the right", "Hoppknapp till höger"},  // 31
    {"Automatic zoom on action", "Automatisk zoom vid handling"},  // 32
    {"Accelerometer", "Accelerometer"},  // 33
    {"{0} :\nErase progress", "{0}:\nRadera framsteg"},  // 34
    {"Player {0}", "Spelare {0}"},  // 35
    {"Main gates : {0}/12", "Huvudportar: {0}/12"},  // 36
    {"Secondary gates : {0}/52", "Sidoportar: {0}/52"},  // 37
    {"Mirvo : {0}", "Mirvo: {0}"},  // 38
    {" : {0} gate", ": {0} port"},  // 39
    {" : {0} gates", ": {0} portar"},  // 40
    {"Ombrix", "Paket"},  // 41
    {"Help", "Hjälp"},  // 42
    {"Window", "Fönster"},  // 43
    {"Fullscreen", "Helskärm"},  // 44
    {"Exit", "Avsluta"},  // 45
    {"Demo", "Demo"},  // 46
    {"Demos", "Demon"},  // 47
    {"3D World", "3D-värld"},  // 48
    {"Editor", "Redigerare"},  // 49
    {"Loading", "Laddar"},  // 50
    {"Record", "Spela in"},  // 51
    {"Original", "Original"},  // 52
    {"Nickname", "Smeknamn"},  // 53
    {"Music", "Musik"},  // 54
    {"Sensitivity", "Känslighet"},  // 55
    {"3D terrain", "3D-terräng"},  // 56
    {"3D effects\n{0}", "3D-effekter\n{0}"},  // 57
    {"Off", "Av"},  // 58
    {"Low", "Låg"},  // 59
    {"Medium", "Medel"},  // 60
    {"High", "Hög"},  // 61
    {"Ultra", "Ultra"},  // 62
    {"Frame rate: {0} fps", "Bilder per sekund: {0}"},  // 63
    {"Auto", "Auto"},  // 64
    {"Textures: {0}\n(next start)", "Texturer: {0}\n(nästa start)"},  // 65
    {"Fire", "Skjut"},  // 66
    {"Thank you for playing Ombrix Dravlin!", "Tack för att du spelade Ombrix Dravlin!"},  // 67
    {"We hope Mirvo's ombrix was as much fun to play as to build.", "Vi hoppas att Mirvos paket var lika roligt att spela som att bygga."},  // 68
    {"Made by the Ombrix Dravlin team.", "Skapat av teamet bakom Ombrix Dravlin."},  // 69
    {"A key, a click or a button closes the game.", "En tangent, ett klick eller en knapp stänger spelet."},  // 70
    {"Ombrix Dravlin - Controls", "Ombrix Dravlin - Kontroller"},  // 71
    {"KEYBOARD", "TANGENTBORD"},  // 72
    {"GAMEPAD", "HANDKONTROLL"},  // 73
    {"MOUSE", "MUS"},  // 74
    {"W / Up: walk forward", "W / Upp: gå framåt"},  // 75
    {"A D / Left Right: turn", "A D / Vänster Höger: sväng"},  // 76
    {"S / Down: turn around, then walk", "S / Ner: vänd om, gå sedan"},  // 77
    {"Left Ctrl: jump / helicopter up", "Vänster Ctrl: hoppa / helikopter upp"},  // 78
    {"Space: action / enter / leave", "Mellanslag: handling / kliv in / kliv ut"},  // 79
    {"F: vehicle glue; Ctrl: tank glue", "F: fordonslim; Ctrl: stridsvagnslim"},  // 80
    {"X / Right Ctrl: back up", "X / Höger Ctrl: backa"},  // 81
    {"Left Shift: crouch / dive", "Vänster Shift: huka / dyk"},  // 82
    {"Crouch + S / Down: pull crate", "Huka + S / Ner: dra låda"},  // 83
    {"Right Shift: look / helicopter up", "Höger Shift: titta / helikopter upp"},  // 84
    {"Esc: pause / continue", "Esc: paus / fortsätt"},  // 85
    {"Enter: Play / Continue", "Enter: Spela / Fortsätt"},  // 86
    {"F1: show / hide this help", "F1: visa / dölj denna hjälp"},  // 87
    {"F3: first / third person", "F3: första / tredje person"},  // 88
    {"F11: full screen", "F11: helskärm"},  // 89
    {"F5 / F4 / F6: speed 1x / 1.5x / 2x", "F5 / F4 / F6: hastighet 1x / 1,5x / 2x"},  // 90
    {"Tab: slow / normal speed", "Tab: långsam / normal hastighet"},  // 91
    {"F12: cheat menu", "F12: fuskmeny"},  // 92
    {"F7 / F8: faster (quick cheat)", "F7 / F8: snabbare (snabbfusk)"},  // 93
    {"Left stick / D-pad: walk, turn", "Vänster spak / styrkors: gå, sväng"},  // 94
    {"Down: turn around, then walk", "Ner: vänd om, gå sedan"},  // 95
    {"A: jump / helicopter up", "A: hoppa / helikopter upp"},  // 96
    {"A: Play / Continue in menus", "A: Spela / Fortsätt i menyer"},  // 97
    {"B / X: action / enter / leave", "B / X: handling / kliv in / kliv ut"},  // 98
    {"LT (1 s): cheat keyboard", "LT (1 s): fusktangentbord"},  // 99
    {"RT: vehicle glue shot / drop", "RT: fordonets limskott / släpp"},  // 100
    {"RB: back up", "RB: backa"},  // 101
    {"LB: crouch / dive", "LB: huka / dyk"},  // 102
    {"LB + Down: pull crate", "LB + Ner: dra låda"},  // 103
    {"Y: look up", "Y: titta upp"},  // 104
    {"Start / Back: pause / continue", "Start / Back: paus / fortsätt"},  // 105
    {"Left click: menu buttons", "Vänsterklick: menyknappar"},  // 106
    {"Hold left + drag: look around", "Håll vänster + dra: se dig om"},  // 107
    {"Walking returns the camera", "När du går återställs kameran"},  // 108
    {"Touch Fire: tank / helicopter glue", "Tryck Skjut: stridsvagns- / helikopterlim"},  // 109
    {"Touch controls: touch screens only", "Pekkontroller: endast pekskärmar"},  // 110
    {"Type help: cheats explained", "Skriv help: fusken förklaras"},  // 111
    {"Cheats disabled", "Fusk avstängt"},  // 112
    {"[Close]", "[Stäng]"},  // 113
    {"Game paused - F1 or Esc to close", "Spelet pausat - F1 eller Esc stänger"},  // 114
    {"Name: {0}", "Namn: {0}"},  // 115
    {"Delete it? Click its bin again.", "Ta bort den? Klicka på papperskorgen igen."},  // 116
    {"Export", "Exportera"},  // 117
    {"Import", "Importera"},  // 118
    {"Name", "Namn"},  // 119
    {"Shift", "Shift"},  // 120
    {"Del", "Del"},  // 121
    {"Space", "Mellanslag"},  // 122
    {"Cancel", "Avbryt"},  // 123
    {"Version {0}", "Version {0}"},  // 124
    {"Message", "Meddelande"},  // 125
    {"Sure?", "Säker?"},  // 126
    {"REC", "REC"},  // 127
    {"Nickname:  {0}", "Smeknamn:  {0}"},  // 128
    {"Shown in the menu and in the network game. Empty: {0}.", "Visas i menyn och i nätverksspelet. Tomt: {0}."},  // 129
    {"OK or Enter keeps it, Cancel or Escape leaves it as it was.", "OK eller Enter behåller det, Avbryt eller Escape lämnar det som det var."},  // 130
    {"{0}'s nickname", "Smeknamn för {0}"},  // 131
    {"Watching {0}  ({1} life)", "Du tittar på {0}  ({1} liv)"},  // 132
    {"Watching {0}  ({1} lives)", "Du tittar på {0}  ({1} liv)"},  // 133
    {"Left / right: another player.  Space: the results.", "Vänster / höger: en annan spelare.  Mellanslag: resultaten."},  // 134
    {"The others play on: time left {0} (the host waits for the end).", "De andra spelar vidare: {0} kvar (värden väntar på slutet)."},  // 135
    {"Not created: {0}", "Inte skapad: {0}"},  // 136
    {"Mission {0}: the world as shipped again.", "Uppdrag {0}: världen som levererad igen."},  // 137
    {"Mission {0}: the world as shipped from the next start.", "Uppdrag {0}: världen som levererad från nästa start."},  // 138
    {"Recorded", "Inspelad"},  // 139
    {"Shipped", "Original"},  // 140
    {"Empty", "Tom"},  // 141
    {"Ombrix {0}", "Paket {0}"},  // 142
    {"Mission {0}", "Uppdrag {0}"},  // 143
    {"(unplayable)", "(ospelbar)"},  // 144
    {"Click a position to export its demo.", "Klicka på en position för att exportera dess demo."},  // 145
    {"Click a recorded position to name its demo.", "Klicka på en inspelad position för att namnge dess demo."},  // 146
    {"Position {0} plays its shipped demo again.", "Position {0} spelar sin originaldemo igen."},  // 147
    {"Type its name or use the keys: OK keeps it, Cancel leaves it.", "Skriv namnet eller använd tangenterna: OK behåller, Avbryt lämnar det."},  // 148
    {"Position {0}: a name needs a letter or a digit; it was left as it was.", "Position {0}: ett namn behöver en bokstav eller siffra; inget ändrades."},  // 149
    {"Position {0} is named {1}.", "Position {0} heter {1}."},  // 150
    {"Position {0} could not be named.", "Position {0} kunde inte namnges."},  // 151
    {"Name the demo in position {0}", "Namnge demon på position {0}"},  // 152
    {"Name a demo: choose its position", "Namnge en demo: välj dess position"},  // 153
    {"Export a demo: choose its position", "Exportera en demo: välj dess position"},  // 154
    {"The demo positions", "Demopositionerna"},  // 155
    {"Record a demo: choose its position", "Spela in en demo: välj dess position"},  // 156
    {"Put .odemo files in {0}/ to import them.", "Lägg .odemo-filer i {0}/ för att importera dem."},  // 157
    {"ombrix {0}, {1} s", "paket {0}, {1} s"},  // 158
    {"mission {0}, {1} s", "uppdrag {0}, {1} s"},  // 159
    {"Choose a .odemo file: it is listed here.", "Välj en .odemo-fil: den visas här."},  // 160
    {"Position {0} has no recording of yours to name.", "Position {0} har ingen egen inspelning att namnge."},  // 161
    {"The recording in position {0} cannot be read.", "Inspelningen på position {0} kan inte läsas."},  // 162
    {"Position {0} has no demo to export.", "Position {0} har ingen demo att exportera."},  // 163
    {"Demo {0} exported: downloaded as {1}.", "Demo {0} exporterad: nedladdad som {1}."},  // 164
    {"Demo {0} exported to {1}.", "Demo {0} exporterad till {1}."},  // 165
    {"{0} cannot be imported: {1}.", "{0} kan inte importeras: {1}."},  // 166
    {"Position {0} plays {1} now.", "Position {0} spelar nu {1}."},  // 167
    {"The demo could not be recorded.", "Demon kunde inte spelas in."},  // 168
    {"missing", "saknas"},  // 169
    {"damaged or not a demo", "skadad eller ingen demo"},  // 170
    {"another demo format", "ett annat demoformat"},  // 171
    {"recorded with another simulation revision", "inspelad med en annan simuleringsversion"},  // 172
    {"its world is missing", "dess värld saknas"},  // 173
    {"plays from its own world copy", "spelas från en egen kopia av världen"},  // 174
    {"its world has changed", "dess värld har ändrats"},  // 175
    {"unknown", "okänd"},  // 176
    {"Multiplayer", "Flerspelare"},  // 177
    {"Yellow", "Gul"},  // 178
    {"Orange", "Orange"},  // 179
    {"Blue", "Blå"},  // 180
    {"Green", "Grön"},  // 181
    {"Available games on the network :", "Tillgängliga spel på nätverket:"},  // 182
    {"Join selected game", "Gå med i valt spel"},  // 183
    {"New game", "Nytt spel"},  // 184
    {"Update list", "Uppdatera listan"},  // 185
    {"Player list :", "Spelare:"},  // 186
    {"Chat zone :", "Chatt:"},  // 187
    {"Send message", "Skicka meddelande"},  // 188
    {"Ready ?", "Redo?"},  // 189
    {"Congratulations, you won, you're the only survivor!", "Grattis, du vann, du är den enda överlevande!"},  // 190
    {"<<<<    P A U S E    >>>>", "<<<<    P A U S    >>>>"},  // 191
    {"Time is up !", "Tiden är slut!"},  // 192
    {"Time is up ! You won: the most lives left.", "Tiden är slut! Du vann: flest liv kvar."},  // 193
    {"Time is up ! You share the first place.", "Tiden är slut! Du delar förstaplatsen."},  // 194
    {"Server: none", "Server: ingen"},  // 195
    {"Host address: none", "Värdadress: ingen"},  // 196
    {"Mission #{0}", "Uppdrag {0}"},  // 197
    {"{0} has left the game ...", "{0} har lämnat spelet ..."},  // 198
    {"{0} has been just knocked out ...", "{0} har just slagits ut ..."},  // 199
    {"{0} has no life left !", "{0} har inga liv kvar!"},  // 200
    {"{0} has only one more life left !", "{0} har bara ett liv kvar!"},  // 201
    {"{0} has {1} lives left !", "{0} har {1} liv kvar!"},  // 202
    {"{0} got {1} !", "{0} tog {1}!"},  // 203
    {"You got {0} !", "Du tog {0}!"},  // 204
    {"{0} got you !", "{0} tog dig!"},  // 205
    {"My world {0}", "Min värld {0}"},  // 206
    {"This version has no network game.", "Den här versionen har inget nätverksspel."},  // 207
    {"No multiplayer world is installed.", "Ingen flerspelarvärld är installerad."},  // 208
    {"Not a server: {0} ({1}).", "Ingen server: {0} ({1})."},  // 209
    {"Say:  {0}", "Säg:  {0}"},  // 210
    {"Time left {0}", "{0} kvar"},  // 211
    {"the host does not answer", "värden svarar inte"},  // 212
    {"The game did not take us (full, or another version).", "Spelet tog inte emot oss (fullt, eller en annan version)."},  // 213
    {"The network game ended: {0}.", "Nätverksspelet avslutades: {0}."},  // 214
    {"Server:  {0}", "Server:  {0}"},  // 215
    {"The gamer services server for internet games: its name or address, :port if not 47831.", "Spelartjänsternas server för internetspel: dess namn eller adress, :port om inte 47831."},  // 216
    {"Empty: none. OK keeps it; the game uses it from its next start.", "Tomt: ingen. OK behåller; spelet använder den från nästa start."},  // 217
    {"Host address:  {0}", "Värdadress:  {0}"},  // 218
    {"Its IP address or name (192.168.1.20, a ZeroTier address, a router's address).", "Dess IP-adress eller namn (192.168.1.20, en ZeroTier-adress, en routers adress)."},  // 219
    {"Empty: the local network only. OK keeps it.", "Tomt: bara det lokala nätverket. OK behåller."},  // 220
    {"You play as {0}.", "Du spelar som {0}."},  // 221
    {"Signing in as {0} ...", "Loggar in som {0} ..."},  // 222
    {"Server: {0}", "Server: {0}"},  // 223
    {"Sign in at the server", "Logga in på servern"},  // 224
    {"Internet games (local: here)", "Internetspel (lokala: här)"},  // 225
    {"Local games (internet: here)", "Lokala spel (internet: här)"},  // 226
    {"Host address: {0}", "Värdadress: {0}"},  // 227
    {"Available games on the internet :", "Tillgängliga spel på internet:"},  // 228
    {"No game found yet. Make a new one, or wait for one.", "Inget spel hittat än. Skapa ett nytt, eller vänta på ett."},  // 229
    {"World: {0}", "Värld: {0}"},  // 230
    {"Receiving the host's world ... {0} %", "Tar emot värdens värld ... {0} %"},  // 231
    {"  (host)", "  (värd)"},  // 232
    {"  (you)", "  (du)"},  // 233
    {"playing", "spelar"},  // 234
    {"Ready", "Redo"},  // 235
    {"1st", "1:a"},  // 236
    {"2nd", "2:a"},  // 237
    {"3rd", "3:e"},  // 238
    {"4th", "4:e"},  // 239
    {"Lives: {0}", "Liv: {0}"},  // 240
    {"Time limit: none", "Tidsgräns: ingen"},  // 241
    {"Time limit: {0} min", "Tidsgräns: {0} min"},  // 242
    {"Waiting for the host ...", "Väntar på värden ..."},  // 243
    {"Start when every player is ready (two at least).", "Starta när alla spelare är redo (minst två)."},  // 244
    {"Colour", "Färg"},  // 245
    {"Start", "Starta"},  // 246
    {"Leave", "Lämna"},  // 247
    {"Not an address: {0} ({1}).", "Ingen adress: {0} ({1})."},  // 248
    {"Games are searched on the local network.", "Spel söks på det lokala nätverket."},  // 249
    {"Games are searched at {0} too.", "Spel söks också på {0}."},  // 250
    {"Games on the internet, through the server.", "Spel på internet, via servern."},  // 251
    {"Games on the local network.", "Spel på det lokala nätverket."},  // 252
    {"Could not join that game.", "Kunde inte gå med i det spelet."},  // 253
    {"The world {0} could not be started.", "Världen {0} kunde inte startas."},  // 254
    {"Mission #{0} could not be started.", "Uppdrag {0} kunde inte startas."},  // 255
    {"Back in the match !", "Tillbaka i matchen!"},  // 256
    {"{0} kill, ", "{0} träff, "},  // 257
    {"{0} kills, ", "{0} träffar, "},  // 258
    {"{0} death", "{0} död"},  // 259
    {"{0} deaths", "{0} dödsfall"},  // 260
    {"{0} could not be read.", "{0} kunde inte läsas."},  // 261
    {"{0} is back !", "{0} är tillbaka!"},  // 262
    {"No server: the local network only (from the next start).", "Ingen server: bara det lokala nätverket (från nästa start)."},  // 263
    {"The server {0} is used from the game's next start.", "Servern {0} används från spelets nästa start."},  // 264
    {"the host left", "värden lämnade"},  // 265
    {"removed by the host", "borttagen av värden"},  // 266
    {"signed out", "utloggad"},  // 267
    {"the connection was lost", "anslutningen bröts"},  // 268
    {"the network could not start: {0}", "nätverket kunde inte starta: {0}"},  // 269
    {"no sign-in: {0}", "ingen inloggning: {0}"},  // 270
    {"no search: {0}", "ingen sökning: {0}"},  // 271
    {"search failed: {0}", "sökningen misslyckades: {0}"},  // 272
    {"the game could not be created: {0}", "spelet kunde inte skapas: {0}"},  // 273
    {"could not join: {0}", "kunde inte gå med: {0}"},  // 274
    {"this build has no network game", "denna version har inget nätverksspel"},  // 275
    {"Main hub", "Huvudnav"},  // 276
    {"Bonus world", "Bonusvärld"},  // 277
    {"World {0}", "Värld {0}"},  // 278
    {"World {0}, mission {1}", "Värld {0}, uppdrag {1}"},  // 279
    {"World {0} could not be exported.", "Värld {0} kunde inte exporteras."},  // 280
    {"Slot {0} has no world.", "Plats {0} har ingen värld."},  // 281
    {"World {0} exported: downloaded as {1}.", "Värld {0} exporterad: nedladdad som {1}."},  // 282
    {"World {0} exported to {1}.", "Värld {0} exporterad till {1}."},  // 283
    {"World {0} has no backup.", "Värld {0} har ingen backup."},  // 284
    {"World {0} is back as it was.", "Värld {0} är tillbaka som den var."},  // 285
    {"World {0}: backup restored. Again: an older one.", "Värld {0}: backup återställd. Igen: en äldre."},  // 286
    {"Imported: on the right; a click copies it into a slot.", "Importerad: till höger; ett klick kopierar den till en plats."},  // 287
    {"Click a world to bring back its backup.", "Klicka på en värld för att återställa dess backup."},  // 288
    {"Click a world to export it.", "Klicka på en värld för att exportera den."},  // 289
    {"Choose a .vwr file: it is listed on the right.", "Välj en .vwr-fil: den visas till höger."},  // 290
    {"Put .vwr files in {0}/: they are listed on the right.", "Lägg .vwr-filer i {0}/: de visas till höger."},  // 291
    {"World {0} deleted (Backups brings it back).", "Värld {0} borttagen (Backuper hämtar tillbaka den)."},  // 292
    {"3D World Editor - Player {0}", "3D-världsredigerare - Spelare {0}"},  // 293
    {"New world", "Ny värld"},  // 294
    {"Delete?", "Ta bort?"},  // 295
    {"Restore", "Återställ"},  // 296
    {"No backup", "Ingen backup"},  // 297
    {"Backups", "Backuper"},  // 298
    {"Other worlds", "Andra världar"},  // 299
    {"(no free slot)", "(ingen ledig plats)"},  // 300
    {"(click: copy to a slot)", "(klick: kopiera till en plats)"},  // 301
    {"Delete {0}? Click its bin again.", "Ta bort {0}? Klicka på papperskorgen igen."},  // 302
    {"{0} could not be deleted.", "{0} kunde inte tas bort."},  // 303
    {"{0} deleted.", "{0} borttagen."},  // 304
    {"Type its name or use the keys: OK keeps it, Cancel leaves it as it was.", "Skriv namnet eller använd tangenterna: OK behåller, Avbryt lämnar det som det var."},  // 305
    {"The ombrix has no name now.", "Paketet har inget namn nu."},  // 306
    {"Named {0}.", "Nytt namn: {0}."},  // 307
    {"The name could not be kept.", "Namnet kunde inte behållas."},  // 308
    {"Nothing to export: the ombrix has no place yet.", "Inget att exportera: paketet har ingen plats än."},  // 309
    {" ({0} demo with it)", " (med {0} demo)"},  // 310
    {" ({0} demos with it)", " (med {0} demon)"},  // 311
    {"Ombrix exported: downloaded as {0}{1}.", "Paket exporterat: nedladdat som {0}{1}."},  // 312
    {"Ombrix exported to {0}{1}.", "Paket exporterat till {0}{1}."},  // 313
    {"Choose a .ombrix file: it is listed on the right.", "Välj en .ombrix-fil: den visas till höger."},  // 314
    {"Put .ombrix files in {0}/: they are listed on the right.", "Lägg .ombrix-filer i {0}/: de visas till höger."},  // 315
    {"{0} has no backup.", "{0} har ingen backup."},  // 316
    {"{0} is back.", "{0} är tillbaka."},  // 317
    {"{0} is back as it was.", "{0} är tillbaka som det var."},  // 318
    {"{0}: backup restored. Again: an older one.", "{0}: backup återställd. Igen: en äldre."},  // 319
    {"The file is listed on the right: two clicks make it this ombrix.", "Filen visas till höger: två klick gör den till detta paket."},  // 320
    {"The ombrix has no place to delete.", "Paketet har ingen plats att ta bort."},  // 321
    {"Delete the whole ombrix? Click again (Import brings it back).", "Ta bort hela paketet? Klicka igen (Importera hämtar tillbaka det)."},  // 322
    {"The ombrix could not be kept first: nothing was deleted.", "Paketet kunde inte sparas först: inget togs bort."},  // 323
    {"Ombrix deleted, kept as {0} (Import brings it back).", "Paket borttaget, sparat som {0} (Importera hämtar tillbaka det)."},  // 324
    {"Click a place to bring back its backup.", "Klicka på en plats för att återställa dess backup."},  // 325
    {"Replace this ombrix with {0}? Click it again.", "Ersätta detta paket med {0}? Klicka på det igen."},  // 326
    {"{0} is not a ombrix this game can read.", "{0} är inget paket som detta spel kan läsa."},  // 327
    {"{0} place", "{0} plats"},  // 328
    {"{0} places", "{0} platser"},  // 329
    {"{0}: {1} imported (Backups brings back the old ones).", "{0}: {1} importerade (Backuper hämtar tillbaka de gamla)."},  // 330
    {"{0}: {1} and {2} (Pause > Record > Import) imported.", "{0}: {1} och {2} (Paus > Spela in > Importera) importerade."},  // 331
    {"{0} demo", "{0} demo"},  // 332
    {"{0} demos", "{0} demon"},  // 333
    {"{0} deleted (Backups brings it back).", "{0} borttagen (Backuper hämtar tillbaka den)."},  // 334
    {" - Player {0}", " - Spelare {0}"},  // 335
    {"(click: name it)", "(klick: namnge)"},  // 336
    {"New", "Ny"},  // 337
    {"Hub", "Nav"},  // 338
    {"Bonus", "Bonus"},  // 339
    {"Hub {0}", "Nav {0}"},  // 340
    {"Worlds (a click selects one)", "Världar (ett klick väljer en)"},  // 341
    {"World {0}: its hub and missions", "Värld {0}: dess nav och uppdrag"},  // 342
    {"Your own ombrix, played from the main menu's Ombrix button.", "Ditt eget paket, spelat via huvudmenyns knapp Paket."},  // 343
    {"Main hub: world signs 1-14 lead to the worlds.", "Huvudnav: världsskyltarna 1-14 leder till världarna."},  // 344
    {"World hub: mission signs 1-8, a door beside each but the first opens when the one before is won; the golden key ends the world. The return sign leads back.", "Världsnav: uppdragsskyltar 1-8; dörren bredvid varje utom den första öppnas när det föregående är vunnet; den gyllene nyckeln avslutar världen. Returskylten leder tillbaka."},  // 345
    {"Faint: not made yet; a click makes it. The bin deletes (two clicks); Backups brings it back.", "Blek: inte gjord än; ett klick skapar den. Papperskorgen tar bort (två klick); Backuper hämtar tillbaka."},  // 346
    {"Import a ombrix", "Importera ett paket"},  // 347
    {"No .ombrix file to import yet.", "Ingen .ombrix-fil att importera än."},  // 348
    {"Replace? Click again", "Ersätta? Klicka igen"},  // 349
    {"Delete? Its bin again", "Ta bort? Korgen igen"},  // 350
    {"Delete all? Again", "Ta bort allt? Igen"},  // 351
    {"Delete ombrix", "Ta bort paket"},  // 352
    {"Save", "Spara"},  // 353
    {"Undo", "Ångra"},  // 354
    {"Redo", "Gör om"},  // 355
    {"Select 3D", "Välj 3D"},  // 356
    {"Remove", "Ta bort"},  // 357
    {"Turn", "Vrid"},  // 358
    {"Variant", "Variant"},  // 359
    {"Pick object", "Välj objekt"},  // 360
    {"Set end", "Sätt slut"},  // 361
    {"Next field", "Nästa fält"},  // 362
    {"Value +", "Värde +"},  // 363
    {"Value -", "Värde -"},  // 364
    {"Delete obj", "Ta bort obj"},  // 365
    {"Copy box", "Kopiera box"},  // 366
    {"Paste", "Klistra in"},  // 367
    {"Turn copy", "Vrid kopia"},  // 368
    {"Mirror", "Spegla"},  // 369
    {"Box fill", "Fyll box"},  // 370
    {"Keep", "Behåll"},  // 371
    {"Reset XYZ", "Nollställ XYZ"},  // 372
    {"Stop", "Stopp"},  // 373
    {"Close tools", "Stäng verktyg"},  // 374
    {"Tools", "Verktyg"},  // 375
    {"Move", "Flytta"},  // 376
    {"Up", "Upp"},  // 377
    {"Down", "Ner"},  // 378
    {"Y: fly  A: click", "Y: flyg  A: klicka"},  // 379
    {"Y: pointer  A: place  X: remove", "Y: pekare  A: lägg  X: ta bort"},  // 380
    {"PLACE", "LÄGG"},  // 381
    {"Not yet implemented.", "Inte implementerat än."},  // 382
    {"{0} start X:{1} Y:{2} Z:{3}", "{0} startpunkt X:{1} Y:{2} Z:{3}"},  // 383
    {"Red selection X:{0} Y:{1} Z:{2}", "Röd markering X:{0} Y:{1} Z:{2}"},  // 384
    {"{0} Mirvo: O turns, DEL removes", "{0} Mirvo: O vrider, DEL tar bort"},  // 385
    {"NOT SAVED: the file on disk is unchanged", "INTE SPARAD: filen på disken är oförändrad"},  // 386
    {"Selection {0} x {1} x {2}: PLACE fills, remove clears, Cancel clears selection", "Markering {0} x {1} x {2}: LÄGG fyller, ta bort tömmer, Avbryt tar bort markering"},  // 387
    {"Click where it goes (its end). ESC or a click on it: it stays.", "Klicka där den ska (dess slut). ESC eller ett klick på den: den stannar."},  // 388
    {"C again on the other corner: copied. ESC: cancel", "C igen på andra hörnet: kopierat. ESC: avbryt"},  // 389
    {"F again on the other corner: filled. ESC: cancel", "F igen på andra hörnet: fyllt. ESC: avbryt"},  // 390
    {", turned {0}", ", vriden {0}"},  // 391
    {", mirrored", ", speglad"},  // 392
    {"PASTING {0}: a click stamps it at the red preview", "KLISTRAR IN {0}: ett klick stämplar den vid den röda förhandsvisningen"},  // 393
    {"CTRL+click: keeps what is under its air  Q: turn  X: mirror  P/ESC: stop", "CTRL+klick: behåller det som är under dess luft  Q: vrid  X: spegla  P/ESC: stopp"},  // 394
    {"Copied {0}. P: paste it", "Kopierade {0}. P: klistra in"},  // 395
    {"LEFT CLICK/PLACE: cyan preview   DEL/MIDDLE: remove red selection", "VÄNSTERKLICK/LÄGG: cyan förhandsvisning   DEL/MITTEN: ta bort röd markering"},  // 396
    {"Click the block just placed again: its next variant", "Klicka på blocket du just lade igen: nästa variant"},  // 397
    {"V: next variant of the aimed block   CTRL+click: no cycling", "V: nästa variant av siktat block   CTRL+klick: ingen växling"},  // 398
    {"O: turn the aimed tile, model, object or decor", "O: vrid siktad platta, modell, objekt eller dekor"},  // 399
    {"Lift or creature: place it, then click where it goes", "Hiss eller varelse: lägg den, klicka sedan där den ska"},  // 400
    {"G: pick object/Mirvo start  T: object end  TAB +/-: values  DEL: remove", "G: välj objekt/Mirvos start  T: objektets slut  TAB +/-: värden  DEL: ta bort"},  // 401
    {"F: box fill  ESC: cancel  U/R: undo/redo  ENTER: save", "F: fyll box  ESC: avbryt  U/R: ångra/gör om  ENTER: spara"},  // 402
    {"C C: copy a box (two corners)  P: paste it  Q: turn  X: mirror", "C C: kopiera en box (två hörn)  P: klistra in  Q: vrid  X: spegla"},  // 403
    {"M: music  ARROWS: background  RMB: look  WASD: fly  CTRL: up  SHIFT/Z: down", "M: musik  PILAR: bakgrund  HMK: titta  WASD: flyg  CTRL: upp  SHIFT/Z: ner"},  // 404
    {"SPACE/PLACE: place   SHIFT + NUMPAD: extend a 3D selection", "MELLANSLAG/LÄGG: lägg   SHIFT + NUMPAD: utöka en 3D-markering"},  // 405
    {"NUMPAD: fixed coordinate  NUMPAD5: aim again  H: hide keys", "NUMPAD: fast koordinat  NUMPAD5: sikta igen  H: dölj tangenter"},  // 406
    {"H: keys", "H: tangenter"},  // 407
    {"Language", "Språk"},  // 408
};
const std::uint64_t kSwedishTranslationCount = kTranslationRowCount;

}  // namespace OmbrixDravlin::Game
