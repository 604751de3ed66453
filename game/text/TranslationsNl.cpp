#include "game/text/TranslationTables.h"

namespace OmbrixDravlin::Game {

// constinit: the compiler fills the table; nothing runs at start-up.
constinit const TranslationRow kDutchTranslations[kTranslationRowCount] = {
    {"Import a demo: choose the file", "Demo importeren: kies het bestand"},  // 0
    {"Save the recording", "Opname opslaan"},  // 1
    {"Name it: Save keeps it in My recordings, Discard drops it.", "Geef een naam: Opslaan bewaart in Mijn opnamen, Weggooien wist."},  // 2
    {"Discard", "Weggooien"},  // 3
    {"Discard the recording? Press Discard again.", "Opname weggooien? Druk nogmaals op Weggooien."},  // 4
    {"The recording was discarded.", "De opname is weggegooid."},  // 5
    {"The recording could not be saved.", "De opname kon niet worden opgeslagen."},  // 6
    {"Saved in My recordings: {0}.", "Opgeslagen in Mijn opnamen: {0}."},  // 7
    {"Recordings are made in a mission with Pause > Record and kept in My recordings.", "Opnamen maak je in een missie met Pauze > Opnemen; ze staan in Mijn opnamen."},  // 8
    {"A recording of an older version cannot be a menu demo.", "Een opname van een oudere versie kan geen menudemo zijn."},  // 9
    {"Add file", "Bestand toevoegen"},  // 10
    {"Choose a recording first.", "Kies eerst een opname."},  // 11
    {"Delete", "Verwijderen"},  // 12
    {"Delete {0}? Press Delete again.", "{0} verwijderen? Druk nogmaals op Verwijderen."},  // 13
    {"It is the file {0}.", "Het is het bestand {0}."},  // 14
    {"It played differently than it was recorded.", "Het speelde anders af dan het was opgenomen."},  // 15
    {"Menu demo", "Menudemo"},  // 16
    {"Menu demo: choose the position for {0}", "Menudemo: kies de positie voor {0}"},  // 17
    {"My recordings", "Mijn opnamen"},  // 18
    {"My recordings, Export, Name or Original; record in a mission: Pause > Record.", "Mijn opnamen, Exporteren, Naam of Origineel; opnemen in een missie: Pauze > Opnemen."},  // 19
    {"Recorded with an older version: it may play differently.", "Opgenomen met een oudere versie: speelt misschien anders af."},  // 20
    {"Rename", "Hernoemen"},  // 21
    {"The recording could not be renamed. Use a name with a letter or digit.", "De opname kon niet worden hernoemd. Gebruik een naam met een letter of cijfer."},  // 22
    {"older version: may play differently", "oudere versie: speelt misschien anders af"},  // 23
    {"Play", "Spelen"},  // 24
    {"Home", "Hoofdmenu"},  // 25
    {"Back", "Terug"},  // 26
    {"Restart", "Opnieuw"},  // 27
    {"Continue", "Doorgaan"},  // 28
    {"Setup", "Instellingen"},  // 29
    {"Sound effects", "Geluidseffecten"},  // 30
    {"Jump button on the right", "Springknop rechts"},  // 31
    {"Automatic zoom on action", "Automatisch zoomen bij actie"},  // 32
    {"Accelerometer", "Versnellingsmeter"},  // 33
    {"{0} :\nErase progress", "{0}:\nVoortgang wissen"},  // 34
    {"Player {0}", "Speler {0}"},  // 35
    {"Main gates : {0}/12", "Hoofdpoorten: {0}/12"},  // 36
    {"Secondary gates : {0}/52", "Zijpoorten: {0}/52"},  // 37
    {"Mirvo : {0}", "Mirvo: {0}"},  // 38
    {" : {0} gate", ": {0} poort"},  // 39
    {" : {0} gates", ": {0} poorten"},  // 40
    {"Ombrix", "Pakket"},  // 41
    {"Help", "Help"},  // 42
    {"Window", "Venster"},  // 43
    {"Fullscreen", "Volledig scherm"},  // 44
    {"Exit", "Afsluiten"},  // 45
    {"Demo", "Demo"},  // 46
    {"Demos", "Demo's"},  // 47
    {"3D World", "3D-wereld"},  // 48
    {"Editor", "Editor"},  // 49
    {"Loading", "Laden"},  // 50
    {"Record", "Opnemen"},  // 51
    {"Original", "Origineel"},  // 52
    {"Nickname", "Bijnaam"},  // 53
    {"Music", "Muziek"},  // 54
    {"Sensitivity", "Gevoeligheid"},  // 55
    {"3D terrain", "3D-terrein"},  // 56
    {"3D effects\n{0}", "3D-effecten\n{0}"},  // 57
    {"Off", "Uit"},  // 58
    {"Low", "Laag"},  // 59
    {"Medium", "Gemiddeld"},  // 60
    {"High", "Hoog"},  // 61
    {"Ultra", "Ultra"},  // 62
    {"Frame rate: {0} fps", "Beeldfrequentie: {0} fps"},  // 63
    {"Auto", "Auto"},  // 64
    {"Textures: {0}\n(next start)", "Texturen: {0}\n(volgende start)"},  // 65
    {"Fire", "Vuur"},  // 66
    {"Thank you for playing Ombrix Dravlin!", "Bedankt voor het spelen van Ombrix Dravlin!"},  // 67
    {"We hope Mirvo's ombrix was as much fun to play as to build.", "We hopen dat Mirvo's pakket net zo leuk was om te spelen als om te bouwen."},  // 68
    {"Made by the Ombrix Dravlin team.", "Gemaakt door het team van Ombrix Dravlin."},  // 69
    {"A key, a click or a button closes the game.", "Een toets, een klik of een knop sluit het spel."},  // 70
    {"Ombrix Dravlin - Controls", "Ombrix Dravlin - Besturing"},  // 71
    {"KEYBOARD", "TOETSENBORD"},  // 72
    {"GAMEPAD", "GAMEPAD"},  // 73
    {"MOUSE", "MUIS"},  // 74
    {"W / Up: walk forward", "W / Omhoog: vooruit lopen"},  // 75
    {"A D / Left Right: turn", "A D / Links Rechts: draaien"},  // 76
    {"S / Down: turn around, then walk", "S / Omlaag: omdraaien, dan lopen"},  // 77
    {"Left Ctrl: jump / helicopter up", "Linker Ctrl: springen / helikopter omhoog"},  // 78
    {"Space: action / enter / leave", "Spatie: actie / instappen / uitstappen"},  // 79
    {"F: vehicle glue; Ctrl: tank glue", "F: voertuiglijm; Ctrl: tanklijm"},  // 80
    {"X / Right Ctrl: back up", "X / Rechter Ctrl: achteruit"},  // 81
    {"Left Shift: crouch / dive", "Linker Shift: bukken / duiken"},  // 82
    {"Crouch + S / Down: pull crate", "Bukken + S / Omlaag: kist trekken"},  // 83
    {"Right Shift: look / helicopter up", "Rechter Shift: kijken / helikopter omhoog"},  // 84
    {"Esc: pause / continue", "Esc: pauze / doorgaan"},  // 85
    {"Enter: Play / Continue", "Enter: Spelen / Doorgaan"},  // 86
    {"F1: show / hide this help", "F1: deze hulp tonen / verbergen"},  // 87
    {"F3: first / third person", "F3: eerste / derde persoon"},  // 88
    {"F11: full screen", "F11: volledig scherm"},  // 89
    {"F5 / F4 / F6: speed 1x / 1.5x / 2x", "F5 / F4 / F6: snelheid 1x / 1,5x / 2x"},  // 90
    {"Tab: slow / normal speed", "Tab: langzaam / normale snelheid"},  // 91
    {"F12: cheat menu", "F12: cheatmenu"},  // 92
    {"F7 / F8: faster (quick cheat)", "F7 / F8: sneller (snelle cheat)"},  // 93
    {"Left stick / D-pad: walk, turn", "Linkerstick / D-pad: lopen, draaien"},  // 94
    {"Down: turn around, then walk", "Omlaag: omdraaien, dan lopen"},  // 95
    {"A: jump / helicopter up", "A: springen / helikopter omhoog"},  // 96
    {"A: Play / Continue in menus", "A: Spelen / Doorgaan in menu's"},  // 97
    {"B / X: action / enter / leave", "B / X: actie / instappen / uitstappen"},  // 98
    {"LT (1 s): cheat keyboard", "LT (1 s): cheattoetsenbord"},  // 99
    {"RT: vehicle glue shot / drop", "RT: lijmschot voertuig / loslaten"},  // 100
    {"RB: back up", "RB: achteruit"},  // 101
    {"LB: crouch / dive", "LB: bukken / duiken"},  // 102
    {"LB + Down: pull crate", "LB + Omlaag: kist trekken"},  // 103
    {"Y: look up", "Y: omhoog kijken"},  // 104
    {"Start / Back: pause / continue", "Start / Back: pauze / doorgaan"},  // 105
    {"Left click: menu buttons", "Linkerklik: menuknoppen"},  // 106
    {"Hold left + drag: look around", "Links ingedrukt + slepen: rondkijken"},  // 107
    {"Walking returns the camera", "Lopen zet de camera terug"},  // 108
    {"Touch Fire: tank / helicopter glue", "Tik Vuur: tank- / helikopterlijm"},  // 109
    {"Touch controls: touch screens only", "Aanraakbediening: alleen aanraakschermen"},  // 110
    {"Type help: cheats explained", "Typ help: uitleg van cheats"},  // 111
    {"Cheats disabled", "Cheats uitgeschakeld"},  // 112
    {"[Close]", "[Sluiten]"},  // 113
    {"Game paused - F1 or Esc to close", "Spel gepauzeerd - F1 of Esc sluit"},  // 114
    {"Name: {0}", "Naam: {0}"},  // 115
    {"Delete it? Click its bin again.", "Verwijderen? Klik nogmaals op de prullenbak."},  // 116
    {"Export", "Exporteren"},  // 117
    {"Import", "Importeren"},  // 118
    {"Name", "Naam"},  // 119
    {"Shift", "Shift"},  // 120
    {"Del", "Del"},  // 121
    {"Space", "Spatie"},  // 122
    {"Cancel", "Annuleren"},  // 123
    {"Version {0}", "Versie {0}"},  // 124
    {"Message", "Bericht"},  // 125
    {"Sure?", "Zeker?"},  // 126
    {"REC", "REC"},  // 127
    {"Nickname:  {0}", "Bijnaam:  {0}"},  // 128
    {"Shown in the menu and in the network game. Empty: {0}.", "Getoond in het menu en in het netwerkspel. Leeg: {0}."},  // 129
    {"OK or Enter keeps it, Cancel or Escape leaves it as it was.", "OK of Enter bewaart, Annuleren of Escape laat het zoals het was."},  // 130
    {"{0}'s nickname", "Bijnaam van {0}"},  // 131
    {"Watching {0}  ({1} life)", "Je kijkt naar {0}  ({1} leven)"},  // 132
    {"Watching {0}  ({1} lives)", "Je kijkt naar {0}  ({1} levens)"},  // 133
    {"Left / right: another player.  Space: the results.", "Links / rechts: andere speler.  Spatie: de uitslag."},  // 134
    {"The others play on: time left {0} (the host waits for the end).", "De anderen spelen door: nog {0} (de host wacht op het einde)."},  // 135
    {"Not created: {0}", "Niet aangemaakt: {0}"},  // 136
    {"Mission {0}: the world as shipped again.", "Missie {0}: de wereld weer zoals geleverd."},  // 137
    {"Mission {0}: the world as shipped from the next start.", "Missie {0}: de wereld zoals geleverd vanaf de volgende start."},  // 138
    {"Recorded", "Opgenomen"},  // 139
    {"Shipped", "Origineel"},  // 140
    {"Empty", "Leeg"},  // 141
    {"Ombrix {0}", "Pakket {0}"},  // 142
    {"Mission {0}", "Missie {0}"},  // 143
    {"(unplayable)", "(onspeelbaar)"},  // 144
    {"Click a position to export its demo.", "Klik op een positie om de demo te exporteren."},  // 145
    {"Click a recorded position to name its demo.", "Klik op een opgenomen positie om de demo een naam te geven."},  // 146
    {"Position {0} plays its shipped demo again.", "Positie {0} speelt weer de originele demo."},  // 147
    {"Type its name or use the keys: OK keeps it, Cancel leaves it.", "Typ de naam of gebruik de toetsen: OK bewaart, Annuleren laat het."},  // 148
    {"Position {0}: a name needs a letter or a digit; it was left as it was.", "Positie {0}: een naam heeft een letter of cijfer nodig; niets gewijzigd."},  // 149
    {"Position {0} is named {1}.", "Positie {0} heet nu {1}."},  // 150
    {"Position {0} could not be named.", "Positie {0} kon geen naam krijgen."},  // 151
    {"Name the demo in position {0}", "Geef de demo op positie {0} een naam"},  // 152
    {"Name a demo: choose its position", "Demo benoemen: kies de positie"},  // 153
    {"Export a demo: choose its position", "Demo exporteren: kies de positie"},  // 154
    {"The demo positions", "De demoposities"},  // 155
    {"Record a demo: choose its position", "Demo opnemen: kies de positie"},  // 156
    {"Put .odemo files in {0}/ to import them.", "Zet .odemo-bestanden in {0}/ om ze te importeren."},  // 157
    {"ombrix {0}, {1} s", "pakket {0}, {1} s"},  // 158
    {"mission {0}, {1} s", "missie {0}, {1} s"},  // 159
    {"Choose a .odemo file: it is listed here.", "Kies een .odemo-bestand: het verschijnt hier."},  // 160
    {"Position {0} has no recording of yours to name.", "Positie {0} heeft geen eigen opname om te benoemen."},  // 161
    {"The recording in position {0} cannot be read.", "De opname op positie {0} is niet leesbaar."},  // 162
    {"Position {0} has no demo to export.", "Positie {0} heeft geen demo om te exporteren."},  // 163
    {"Demo {0} exported: downloaded as {1}.", "Demo {0} geëxporteerd: gedownload als {1}."},  // 164
    {"Demo {0} exported to {1}.", "Demo {0} geëxporteerd naar {1}."},  // 165
    {"{0} cannot be imported: {1}.", "{0} kan niet worden geïmporteerd: {1}."},  // 166
    {"Position {0} plays {1} now.", "Positie {0} speelt nu {1}."},  // 167
    {"The demo could not be recorded.", "De demo kon niet worden opgenomen."},  // 168
    {"missing", "ontbreekt"},  // 169
    {"damaged or not a demo", "beschadigd of geen demo"},  // 170
    {"another demo format", "ander demoformaat"},  // 171
    {"recorded with another simulation revision", "opgenomen met een andere simulatieversie"},  // 172
    {"its world is missing", "de wereld ontbreekt"},  // 173
    {"plays from its own world copy", "speelt uit een eigen kopie van de wereld"},  // 174
    {"its world has changed", "de wereld is gewijzigd"},  // 175
    {"unknown", "onbekend"},  // 176
    {"Multiplayer", "Multiplayer"},  // 177
    {"Yellow", "Geel"},  // 178
    {"Orange", "Oranje"},  // 179
    {"Blue", "Blauw"},  // 180
    {"Green", "Groen"},  // 181
    {"Available games on the network :", "Beschikbare spellen op het netwerk:"},  // 182
    {"Join selected game", "Meedoen met gekozen spel"},  // 183
    {"New game", "Nieuw spel"},  // 184
    {"Update list", "Lijst bijwerken"},  // 185
    {"Player list :", "Spelers:"},  // 186
    {"Chat zone :", "Chat:"},  // 187
    {"Send message", "Bericht sturen"},  // 188
    {"Ready ?", "Klaar?"},  // 189
    {"Congratulations, you won, you're the only survivor!", "Gefeliciteerd, je hebt gewonnen, je bent de enige overlevende!"},  // 190
    {"<<<<    P A U S E    >>>>", "<<<<    P A U Z E    >>>>"},  // 191
    {"Time is up !", "De tijd is om!"},  // 192
    {"Time is up ! You won: the most lives left.", "De tijd is om! Je hebt gewonnen: de meeste levens over."},  // 193
    {"Time is up ! You share the first place.", "De tijd is om! Je deelt de eerste plaats."},  // 194
    {"Server: none", "Server: geen"},  // 195
    {"Host address: none", "Hostadres: geen"},  // 196
    {"Mission #{0}", "Missie {0}"},  // 197
    {"{0} has left the game ...", "{0} heeft het spel verlaten ..."},  // 198
    {"{0} has been just knocked out ...", "{0} is net uitgeschakeld ..."},  // 199
    {"{0} has no life left !", "{0} heeft geen leven meer!"},  // 200
    {"{0} has only one more life left !", "{0} heeft nog maar één leven!"},  // 201
    {"{0} has {1} lives left !", "{0} heeft nog {1} levens!"},  // 202
    {"{0} got {1} !", "{0} pakte {1}!"},  // 203
    {"You got {0} !", "Je pakte {0}!"},  // 204
    {"{0} got you !", "{0} pakte jou!"},  // 205
    {"My world {0}", "Mijn wereld {0}"},  // 206
    {"This version has no network game.", "Deze versie heeft geen netwerkspel."},  // 207
    {"No multiplayer world is installed.", "Er is geen multiplayerwereld geïnstalleerd."},  // 208
    {"Not a server: {0} ({1}).", "Geen server: {0} ({1})."},  // 209
    {"Say:  {0}", "Zeg:  {0}"},  // 210
    {"Time left {0}", "Resterende tijd {0}"},  // 211
    {"the host does not answer", "de host antwoordt niet"},  // 212
    {"The game did not take us (full, or another version).", "Het spel liet ons niet toe (vol, of een andere versie)."},  // 213
    {"The network game ended: {0}.", "Het netwerkspel is beëindigd: {0}."},  // 214
    {"Server:  {0}", "Server:  {0}"},  // 215
    {"The gamer services server for internet games: its name or address, :port if not 47831.", "De server van de gamerservices voor internetspellen: naam of adres, :poort als het niet 47831 is."},  // 216
    {"Empty: none. OK keeps it; the game uses it from its next start.", "Leeg: geen. OK bewaart; het spel gebruikt hem vanaf de volgende start."},  // 217
    {"Host address:  {0}", "Hostadres:  {0}"},  // 218
    {"Its IP address or name (192.168.1.20, a ZeroTier address, a router's address).", "Het IP-adres of de naam (192.168.1.20, een ZeroTier-adres, het adres van een router)."},  // 219
    {"Empty: the local network only. OK keeps it.", "Leeg: alleen het lokale netwerk. OK bewaart."},  // 220
    {"You play as {0}.", "Je speelt als {0}."},  // 221
    {"Signing in as {0} ...", "Aanmelden als {0} ..."},  // 222
    {"Server: {0}", "Server: {0}"},  // 223
    {"Sign in at the server", "Aanmelden bij de server"},  // 224
    {"Internet games (local: here)", "Internetspellen (lokaal: hier)"},  // 225
    {"Local games (internet: here)", "Lokale spellen (internet: hier)"},  // 226
    {"Host address: {0}", "Hostadres: {0}"},  // 227
    {"Available games on the internet :", "Beschikbare spellen op internet:"},  // 228
    {"No game found yet. Make a new one, or wait for one.", "Nog geen spel gevonden. Maak een nieuw spel, of wacht op een."},  // 229
    {"World: {0}", "Wereld: {0}"},  // 230
    {"Receiving the host's world ... {0} %", "Wereld van de host ontvangen ... {0} %"},  // 231
    {"  (host)", "  (host)"},  // 232
    {"  (you)", "  (jij)"},  // 233
    {"playing", "speelt"},  // 234
    {"Ready", "Klaar"},  // 235
    {"1st", "1e"},  // 236
    {"2nd", "2e"},  // 237
    {"3rd", "3e"},  // 238
    {"4th", "4e"},  // 239
    {"Lives: {0}", "Levens: {0}"},  // 240
    {"Time limit: none", "Tijdslimiet: geen"},  // 241
    {"Time limit: {0} min", "Tijdslimiet: {0} min"},  // 242
    {"Waiting for the host ...", "Wachten op de host ..."},  // 243
    {"Start when every player is ready (two at least).", "Start als iedere speler klaar is (minstens twee)."},  // 244
    {"Colour", "Kleur"},  // 245
    {"Start", "Starten"},  // 246
    {"Leave", "Verlaten"},  // 247
    {"Not an address: {0} ({1}).", "Geen adres: {0} ({1})."},  // 248
    {"Games are searched on the local network.", "Spellen worden op het lokale netwerk gezocht."},  // 249
    {"Games are searched at {0} too.", "Spellen worden ook bij {0} gezocht."},  // 250
    {"Games on the internet, through the server.", "Spellen op internet, via de server."},  // 251
    {"Games on the local network.", "Spellen op het lokale netwerk."},  // 252
    {"Could not join that game.", "Kon niet meedoen met dat spel."},  // 253
    {"The world {0} could not be started.", "De wereld {0} kon niet starten."},  // 254
    {"Mission #{0} could not be started.", "Missie {0} kon niet starten."},  // 255
    {"Back in the match !", "Terug in de wedstrijd!"},  // 256
    {"{0} kill, ", "{0} treffer, "},  // 257
    {"{0} kills, ", "{0} treffers, "},  // 258
    {"{0} death", "{0} dood"},  // 259
    {"{0} deaths", "{0} doden"},  // 260
    {"{0} could not be read.", "{0} kon niet worden gelezen."},  // 261
    {"{0} is back !", "{0} is terug!"},  // 262
    {"No server: the local network only (from the next start).", "Geen server: alleen het lokale netwerk (vanaf de volgende start)."},  // 263
    {"The server {0} is used from the game's next start.", "De server {0} wordt gebruikt vanaf de volgende start van het spel."},  // 264
    {"the host left", "de host is vertrokken"},  // 265
    {"removed by the host", "verwijderd door de host"},  // 266
    {"signed out", "afgemeld"},  // 267
    {"the connection was lost", "de verbinding is verbroken"},  // 268
    {"the network could not start: {0}", "het netwerk kon niet starten: {0}"},  // 269
    {"no sign-in: {0}", "niet aangemeld: {0}"},  // 270
    {"no search: {0}", "niet gezocht: {0}"},  // 271
    {"search failed: {0}", "zoeken mislukt: {0}"},  // 272
    {"the game could not be created: {0}", "het spel kon niet worden aangemaakt: {0}"},  // 273
    {"could not join: {0}", "kon niet meedoen: {0}"},  // 274
    {"this build has no network game", "deze build heeft geen netwerkspel"},  // 275
    {"Main hub", "Hoofdhub"},  // 276
    {"Bonus world", "Bonuswereld"},  // 277
    {"World {0}", "Wereld {0}"},  // 278
    {"World {0}, mission {1}", "Wereld {0}, missie {1}"},  // 279
    {"World {0} could not be exported.", "Wereld {0} kon niet worden geëxporteerd."},  // 280
    {"Slot {0} has no world.", "Plek {0} heeft geen wereld."},  // 281
    {"World {0} exported: downloaded as {1}.", "Wereld {0} geëxporteerd: gedownload als {1}."},  // 282
    {"World {0} exported to {1}.", "Wereld {0} geëxporteerd naar {1}."},  // 283
    {"World {0} has no backup.", "Wereld {0} heeft geen back-up."},  // 284
    {"World {0} is back as it was.", "Wereld {0} is weer zoals hij was."},  // 285
    {"World {0}: backup restored. Again: an older one.", "Wereld {0}: back-up hersteld. Nog eens: een oudere."},  // 286
    {"Imported: on the right; a click copies it into a slot.", "Geïmporteerd: rechts; een klik kopieert hem naar een plek."},  // 287
    {"Click a world to bring back its backup.", "Klik op een wereld om de back-up terug te zetten."},  // 288
    {"Click a world to export it.", "Klik op een wereld om hem te exporteren."},  // 289
    {"Choose a .vwr file: it is listed on the right.", "Kies een .vwr-bestand: het verschijnt rechts."},  // 290
    {"Put .vwr files in {0}/: they are listed on the right.", "Zet .vwr-bestanden in {0}/: ze verschijnen rechts."},  // 291
    {"World {0} deleted (Backups brings it back).", "Wereld {0} verwijderd (Back-ups zet hem terug)."},  // 292
    {"3D World Editor - Player {0}", "3D-wereldeditor - Speler {0}"},  // 293
    {"New world", "Nieuwe wereld"},  // 294
    {"Delete?", "Verwijderen?"},  // 295
    {"Restore", "Herstellen"},  // 296
    {"No backup", "Geen back-up"},  // 297
    {"Backups", "Back-ups"},  // 298
    {"Other worlds", "Andere werelden"},  // 299
    {"(no free slot)", "(geen vrije plek)"},  // 300
    {"(click: copy to a slot)", "(klik: naar een plek kopiëren)"},  // 301
    {"Delete {0}? Click its bin again.", "{0} verwijderen? Klik nogmaals op de prullenbak."},  // 302
    {"{0} could not be deleted.", "{0} kon niet worden verwijderd."},  // 303
    {"{0} deleted.", "{0} verwijderd."},  // 304
    {"Type its name or use the keys: OK keeps it, Cancel leaves it as it was.", "Typ de naam of gebruik de toetsen: OK bewaart, Annuleren laat het zoals het was."},  // 305
    {"The ombrix has no name now.", "Het pakket heeft nu geen naam."},  // 306
    {"Named {0}.", "Nu genaamd {0}."},  // 307
    {"The name could not be kept.", "De naam kon niet worden bewaard."},  // 308
    {"Nothing to export: the ombrix has no place yet.", "Niets te exporteren: het pakket heeft nog geen plaats."},  // 309
    {" ({0} demo with it)", " (met {0} demo)"},  // 310
    {" ({0} demos with it)", " (met {0} demo's)"},  // 311
    {"Ombrix exported: downloaded as {0}{1}.", "Pakket geëxporteerd: gedownload als {0}{1}."},  // 312
    {"Ombrix exported to {0}{1}.", "Pakket geëxporteerd naar {0}{1}."},  // 313
    {"Choose a .ombrix file: it is listed on the right.", "Kies een .ombrix-bestand: het verschijnt rechts."},  // 314
    {"Put .ombrix files in {0}/: they are listed on the right.", "Zet .ombrix-bestanden in {0}/: ze verschijnen rechts."},  // 315
    {"{0} has no backup.", "{0} heeft geen back-up."},  // 316
    {"{0} is back.", "{0} is terug."},  // 317
    {"{0} is back as it was.", "{0} is weer zoals het was."},  // 318
    {"{0}: backup restored. Again: an older one.", "{0}: back-up hersteld. Nog eens: een oudere."},  // 319
    {"The file is listed on the right: two clicks make it this ombrix.", "Het bestand staat rechts: twee klikken maken het tot dit pakket."},  // 320
    {"The ombrix has no place to delete.", "Het pakket heeft geen plaats om te verwijderen."},  // 321
    {"Delete the whole ombrix? Click again (Import brings it back).", "Het hele pakket verwijderen? Klik nogmaals (Importeren zet het terug)."},  // 322
    {"The ombrix could not be kept first: nothing was deleted.", "Het pakket kon eerst niet worden bewaard: niets is verwijderd."},  // 323
    {"Ombrix deleted, kept as {0} (Import brings it back).", "Pakket verwijderd, bewaard als {0} (Importeren zet het terug)."},  // 324
    {"Click a place to bring back its backup.", "Klik op een plaats om de back-up terug te zetten."},  // 325
    {"Replace this ombrix with {0}? Click it again.", "Dit pakket vervangen door {0}? Klik er nogmaals op."},  // 326
    {"{0} is not a ombrix this game can read.", "{0} is geen pakket dat dit spel kan lezen."},  // 327
    {"{0} place", "{0} plaats"},  // 328
    {"{0} places", "{0} plaatsen"},  // 329
    {"{0}: {1} imported (Backups brings back the old ones).", "{0}: {1} geïmporteerd (Back-ups zet de oude terug)."},  // 330
    {"{0}: {1} and {2} (Pause > Record > Import) imported.", "{0}: {1} en {2} (Pauze > Opnemen > Importeren) geïmporteerd."},  // 331
    {"{0} demo", "{0} demo"},  // 332
    {"{0} demos", "{0} demo's"},  // 333
    {"{0} deleted (Backups brings it back).", "{0} verwijderd (Back-ups zet het terug)."},  // 334
    {" - Player {0}", " - Speler {0}"},  // 335
    {"(click: name it)", "(klik: naam geven)"},  // 336
    {"New", "Nieuw"},  // 337
    {"Hub", "Hub"},  // 338
    {"Bonus", "Bonus"},  // 339
    {"Hub {0}", "Hub {0}"},  // 340
    {"Worlds (a click selects one)", "Werelden (klik om te kiezen)"},  // 341
    {"World {0}: its hub and missions", "Wereld {0}: hub en missies"},  // 342
    {"Your own ombrix, played from the main menu's Ombrix button.", "Je eigen pakket, gespeeld via de knop Pakket in het hoofdmenu."},  // 343
    {"Main hub: world signs 1-14 lead to the worlds.", "Hoofdhub: wereldborden 1-14 leiden naar de werelden."},  // 344
    {"World hub: mission signs 1-8, a door beside each but the first opens when the one before is won; the golden key ends the world. The return sign leads back.", "Wereldhub: missieborden 1-8; de deur naast elk bord behalve het eerste gaat open als de vorige gewonnen is; de gouden sleutel sluit de wereld af. Het terugbord leidt terug."},  // 345
    {"Faint: not made yet; a click makes it. The bin deletes (two clicks); Backups brings it back.", "Vaag: nog niet gemaakt; een klik maakt het. De prullenbak verwijdert (twee klikken); Back-ups zet het terug."},  // 346
    {"Import a ombrix", "Pakket importeren"},  // 347
    {"No .ombrix file to import yet.", "Nog geen .ombrix-bestand om te importeren."},  // 348
    {"Replace? Click again", "Vervangen? Klik nogmaals"},  // 349
    {"Delete? Its bin again", "Verwijderen? Prullenbak nogmaals"},  // 350
    {"Delete all? Again", "Alles verwijderen? Nogmaals"},  // 351
    {"Delete ombrix", "Pakket verwijderen"},  // 352
    {"Save", "Opslaan"},  // 353
    {"Undo", "Ongedaan"},  // 354
    {"Redo", "Opnieuw"},  // 355
    {"Select 3D", "3D-selectie"},  // 356
    {"Remove", "Weghalen"},  // 357
    {"Turn", "Draaien"},  // 358
    {"Variant", "Variant"},  // 359
    {"Pick object", "Object kiezen"},  // 360
    {"Set end", "Einde zetten"},  // 361
    {"Next field", "Volgend veld"},  // 362
    {"Value +", "Waarde +"},  // 363
    {"Value -", "Waarde -"},  // 364
    {"Delete obj", "Obj. wissen"},  // 365
    {"Copy box", "Blok kopiëren"},  // 366
    {"Paste", "Plakken"},  // 367
    {"Turn copy", "Kopie draaien"},  // 368
    {"Mirror", "Spiegelen"},  // 369
    {"Box fill", "Blok vullen"},  // 370
    {"Keep", "Bewaren"},  // 371
    {"Reset XYZ", "XYZ resetten"},  // 372
    {"Stop", "Stop"},  // 373
    {"Close tools", "Gereedschap dicht"},  // 374
    {"Tools", "Gereedschap"},  // 375
    {"Move", "Verplaatsen"},  // 376
    {"Up", "Omhoog"},  // 377
    {"Down", "Omlaag"},  // 378
    {"Y: fly  A: click", "Y: vliegen  A: klikken"},  // 379
    {"Y: pointer  A: place  X: remove", "Y: aanwijzer  A: zetten  X: weghalen"},  // 380
    {"PLACE", "ZET"},  // 381
    {"Not yet implemented.", "Nog niet beschikbaar."},  // 382
    {"{0} start X:{1} Y:{2} Z:{3}", "{0} begin X:{1} Y:{2} Z:{3}"},  // 383
    {"Red selection X:{0} Y:{1} Z:{2}", "Rode selectie X:{0} Y:{1} Z:{2}"},  // 384
    {"{0} Mirvo: O turns, DEL removes", "{0} Mirvo: O draait, DEL haalt weg"},  // 385
    {"NOT SAVED: the file on disk is unchanged", "NIET OPGESLAGEN: het bestand op schijf is ongewijzigd"},  // 386
    {"Selection {0} x {1} x {2}: PLACE fills, remove clears, Cancel clears selection", "Selectie {0} x {1} x {2}: ZET vult, weghalen wist, Annuleren wist selectie"},  // 387
    {"Click where it goes (its end). ESC or a click on it: it stays.", "Klik waar het heen gaat (het einde). ESC of een klik erop: het blijft."},  // 388
    {"C again on the other corner: copied. ESC: cancel", "C nogmaals op de andere hoek: gekopieerd. ESC: annuleren"},  // 389
    {"F again on the other corner: filled. ESC: cancel", "F nogmaals op de andere hoek: gevuld. ESC: annuleren"},  // 390
    {", turned {0}", ", gedraaid {0}"},  // 391
    {", mirrored", ", gespiegeld"},  // 392
    {"PASTING {0}: a click stamps it at the red preview", "PLAKKEN {0}: een klik zet het bij het rode voorbeeld"},  // 393
    {"CTRL+click: keeps what is under its air  Q: turn  X: mirror  P/ESC: stop", "CTRL+klik: behoudt wat onder de lucht ligt  Q: draaien  X: spiegelen  P/ESC: stoppen"},  // 394
    {"Copied {0}. P: paste it", "Gekopieerd: {0}. P: plakken"},  // 395
    {"LEFT CLICK/PLACE: cyan preview   DEL/MIDDLE: remove red selection", "LINKERKLIK/ZET: cyaan voorbeeld   DEL/MIDDEN: rode selectie weghalen"},  // 396
    {"Click the block just placed again: its next variant", "Klik nogmaals op het net gezette blok: volgende variant"},  // 397
    {"V: next variant of the aimed block   CTRL+click: no cycling", "V: volgende variant van het gerichte blok   CTRL+klik: niet doorlopen"},  // 398
    {"O: turn the aimed tile, model, object or decor", "O: gerichte tegel, model, object of decor draaien"},  // 399
    {"Lift or creature: place it, then click where it goes", "Lift of wezen: zet het neer en klik waar het heen gaat"},  // 400
    {"G: pick object/Mirvo start  T: object end  TAB +/-: values  DEL: remove", "G: object/Mirvo's start kiezen  T: objecteinde  TAB +/-: waarden  DEL: weghalen"},  // 401
    {"F: box fill  ESC: cancel  U/R: undo/redo  ENTER: save", "F: blok vullen  ESC: annuleren  U/R: ongedaan/opnieuw  ENTER: opslaan"},  // 402
    {"C C: copy a box (two corners)  P: paste it  Q: turn  X: mirror", "C C: blok kopiëren (twee hoeken)  P: plakken  Q: draaien  X: spiegelen"},  // 403
    {"M: music  ARROWS: background  RMB: look  WASD: fly  CTRL: up  SHIFT/Z: down", "M: muziek  PIJLEN: achtergrond  RMK: kijken  WASD: vliegen  CTRL: omhoog  SHIFT/Z: omlaag"},  // 404
    {"SPACE/PLACE: place   SHIFT + NUMPAD: extend a 3D selection", "SPATIE/ZET: zetten   SHIFT + NUMPAD: 3D-selectie uitbreiden"},  // 405
    {"NUMPAD: fixed coordinate  NUMPAD5: aim again  H: hide keys", "NUMPAD: vaste coördinaat  NUMPAD5: opnieuw richten  H: toetsen verbergen"},  // 406
    {"H: keys", "H: toetsen"},  // 407
    {"Language", "Taal"},  // 408
};
const std::uint64_t kDutchTranslationCount = kTranslationRowCount;

}  // namespace OmbrixDravlin::Game
