#include "game/text/TranslationTables.h"

namespace OmbrixDravlin::Game {

// constinit: the compiler fills the table; nothing runs at start-up.
constinit const TranslationRow kDanishTranslations[kTranslationRowCount] = {
    {"Import a demo: choose the file", "Importér en demo: vælg filen"},  // 0
    {"Save the recording", "Gem optagelsen"},  // 1
    {"Name it: Save keeps it in My recordings, Discard drops it.", "Giv den et navn: Gem beholder den i Mine optagelser, Kassér sletter den."},  // 2
    {"Discard", "Kassér"},  // 3
    {"Discard the recording? Press Discard again.", "Kassér optagelsen? Tryk på Kassér igen."},  // 4
    {"The recording was discarded.", "Optagelsen blev kasseret."},  // 5
    {"The recording could not be saved.", "Optagelsen kunne ikke gemmes."},  // 6
    {"Saved in My recordings: {0}.", "Gemt i Mine optagelser: {0}."},  // 7
    {"Recordings are made in a mission with Pause > Record and kept in My recordings.", "Optagelser laves i en mission med Pause > Optag og gemmes i Mine optagelser."},  // 8
    {"A recording of an older version cannot be a menu demo.", "En optagelse fra en ældre version kan ikke være menudemo."},  // 9
    {"Add file", "Tilføj fil"},  // 10
    {"Choose a recording first.", "Vælg først en optagelse."},  // 11
    {"Delete", "Slet"},  // 12
    {"Delete {0}? Press Delete again.", "Slet {0}? Tryk på Slet igen."},  // 13
    {"It is the file {0}.", "Det er filen {0}."},  // 14
    {"It played differently than it was recorded.", "Den spillede anderledes, end den blev optaget."},  // 15
    {"Menu demo", "Menudemo"},  // 16
    {"Menu demo: choose the position for {0}", "Menudemo: vælg positionen til {0}"},  // 17
    {"My recordings", "Mine optagelser"},  // 18
    {"My recordings, Export, Name or Original; record in a mission: Pause > Record.", "Mine optagelser, Eksportér, Navn eller Original; optag i en mission: Pause > Optag."},  // 19
    {"Recorded with an older version: it may play differently.", "Optaget med en ældre version: den kan spille anderledes."},  // 20
    {"Rename", "Omdøb"},  // 21
    {"The recording could not be renamed. Use a name with a letter or digit.", "Optagelsen kunne ikke omdøbes. Brug et navn med et bogstav eller et tal."},  // 22
    {"older version: may play differently", "ældre version: kan spille anderledes"},  // 23
    {"Play", "Spil"},  // 24
    {"Home", "Hjem"},  // 25
    {"Back", "Tilbage"},  // 26
    {"Restart", "Genstart"},  // 27
    {"Continue", "Fortsæt"},  // 28
    {"Setup", "Indstillinger"},  // 29
    {"Sound effects", "Lydeffekter"},  // 30
    {"Jump button on the right", "Hopknap til højre"},  // 31
    {"Automatic zoom on action", "Automatisk zoom ved handling"},  // 32
    {"Accelerometer", "Accelerometer"},  // 33
    {"{0} :\nErase progress", "{0}:\nSlet fremskridt"},  // 34
    {"Player {0}", "Spiller {0}"},  // 35
    {"Main gates : {0}/12", "Hovedporte: {0}/12"},  // 36
    {"Secondary gates : {0}/52", "Sideporte: {0}/52"},  // 37
    {"Mirvo : {0}", "Mirvo: {0}"},  // 38
    {" : {0} gate", ": {0} port"},  // 39
    {" : {0} gates", ": {0} porte"},  // 40
    {"Ombrix", "Pakke"},  // 41
    {"Help", "Hjælp"},  // 42
    {"Window", "Vindue"},  // 43
    {"Fullscreen", "Fuld skærm"},  // 44
    {"Exit", "Afslut"},  // 45
    {"Demo", "Demo"},  // 46
    {"Demos", "Demoer"},  // 47
    {"3D World", "3D-verden"},  // 48
    {"Editor", "Editor"},  // 49
    {"Loading", "Indlæser"},  // 50
    {"Record", "Optag"},  // 51
    {"Original", "Original"},  // 52
    {"Nickname", "Kaldenavn"},  // 53
    {"Music", "Musik"},  // 54
    {"Sensitivity", "Følsomhed"},  // 55
    {"3D terrain", "3D-terræn"},  // 56
    {"3D effects\n{0}", "3D-effekter\n{0}"},  // 57
    {"Off", "Fra"},  // 58
    {"Low", "Lav"},  // 59
    {"Medium", "Mellem"},  // 60
    {"High", "Høj"},  // 61
    {"Ultra", "Ultra"},  // 62
    {"Frame rate: {0} fps", "Billedfrekvens: {0} fps"},  // 63
    {"Auto", "Auto"},  // 64
    {"Textures: {0}\n(next start)", "Teksturer: {0}\n(næste start)"},  // 65
    {"Fire", "Skyd"},  // 66
    {"Thank you for playing Ombrix Dravlin!", "Tak fordi du spillede Ombrix Dravlin!"},  // 67
    {"We hope Mirvo's ombrix was as much fun to play as to build.", "Vi håber, at Mirvos pakke var lige så sjov at spille som at bygge."},  // 68
    {"Made by the Ombrix Dravlin team.", "Lavet af holdet bag Ombrix Dravlin."},  // 69
    {"A key, a click or a button closes the game.", "En tast, et klik eller en knap lukker spillet."},  // 70
    {"Ombrix Dravlin - Controls", "Ombrix Dravlin - Styring"},  // 71
    {"KEYBOARD", "TASTATUR"},  // 72
    {"GAMEPAD", "GAMEPAD"},  // 73
    {"MOUSE", "MUS"},  // 74
    {"W / Up: walk forward", "W / Op: gå fremad"},  // 75
    {"A D / Left Right: turn", "A D / Venstre Højre: drej"},  // 76
    {"S / Down: turn around, then walk", "S / Ned: vend om, gå så"},  // 77
    {"Left Ctrl: jump / helicopter up", "Venstre Ctrl: hop / helikopter op"},  // 78
    {"Space: action / enter / leave", "Mellemrum: handling / stig ind / stig ud"},  // 79
    {"F: vehicle glue; Ctrl: tank glue", "F: køretøjslim; Ctrl: kampvognslim"},  // 80
    {"X / Right Ctrl: back up", "X / Højre Ctrl: bak"},  // 81
    {"Left Shift: crouch / dive", "Venstre Shift: duk / dyk"},  // 82
    {"Crouch + S / Down: pull crate", "Duk + S / Ned: træk kasse"},  // 83
    {"Right Shift: look / helicopter up", "Højre Shift: kig / helikopter op"},  // 84
    {"Esc: pause / continue", "Esc: pause / fortsæt"},  // 85
    {"Enter: Play / Continue", "Enter: Spil / Fortsæt"},  // 86
    {"F1: show / hide this help", "F1: vis / skjul denne hjælp"},  // 87
    {"F3: first / third person", "F3: første / tredje person"},  // 88
    {"F11: full screen", "F11: fuld skærm"},  // 89
    {"F5 / F4 / F6: speed 1x / 1.5x / 2x", "F5 / F4 / F6: fart 1x / 1,5x / 2x"},  // 90
    {"Tab: slow / normal speed", "Tab: langsom / normal fart"},  // 91
    {"F12: cheat menu", "F12: snydemenu"},  // 92
    {"F7 / F8: faster (quick cheat)", "F7 / F8: hurtigere (hurtig snyd)"},  // 93
    {"Left stick / D-pad: walk, turn", "Venstre pind / D-pad: gå, drej"},  // 94
    {"Down: turn around, then walk", "Ned: vend om, gå så"},  // 95
    {"A: jump / helicopter up", "A: hop / helikopter op"},  // 96
    {"A: Play / Continue in menus", "A: Spil / Fortsæt i menuer"},  // 97
    {"B / X: action / enter / leave", "B / X: handling / stig ind / stig ud"},  // 98
    {"LT (1 s): cheat keyboard", "LT (1 s): snydetastatur"},  // 99
    {"RT: vehicle glue shot / drop", "RT: køretøjets limskud / slip"},  // 100
    {"RB: back up", "RB: bak"},  // 101
    {"LB: crouch / dive", "LB: duk / dyk"},  // 102
    {"LB + Down: pull crate", "LB + Ned: træk kasse"},  // 103
    {"Y: look up", "Y: kig op"},  // 104
    {"Start / Back: pause / continue", "Start / Back: pause / fortsæt"},  // 105
    {"Left click: menu buttons", "Venstreklik: menuknapper"},  // 106
    {"Hold left + drag: look around", "Hold venstre + træk: se dig omkring"},  // 107
    {"Walking returns the camera", "Når du går, vender kameraet tilbage"},  // 108
    {"Touch Fire: tank / helicopter glue", "Tryk Skyd: kampvogns- / helikopterlim"},  // 109
    {"Touch controls: touch screens only", "Touchstyring: kun touchskærme"},  // 110
    {"Type help: cheats explained", "Skriv help: snyd forklaret"},  // 111
    {"Cheats disabled", "Snyd slået fra"},  // 112
    {"[Close]", "[Luk]"},  // 113
    {"Game paused - F1 or Esc to close", "Spillet er sat på pause - F1 eller Esc lukker"},  // 114
    {"Name: {0}", "Navn: {0}"},  // 115
    {"Delete it? Click its bin again.", "Slet den? Klik på skraldespanden igen."},  // 116
    {"Export", "Eksportér"},  // 117
    {"Import", "Importér"},  // 118
    {"Name", "Navn"},  // 119
    {"Shift", "Shift"},  // 120
    {"Del", "Del"},  // 121
    {"Space", "Mellemrum"},  // 122
    {"Cancel", "Annullér"},  // 123
    {"Version {0}", "Version {0}"},  // 124
    {"Message", "Besked"},  // 125
    {"Sure?", "Sikker?"},  // 126
    {"REC", "REC"},  // 127
    {"Nickname:  {0}", "Kaldenavn:  {0}"},  // 128
    {"Shown in the menu and in the network game. Empty: {0}.", "Vises i menuen og i netværksspillet. Tomt: {0}."},  // 129
    {"OK or Enter keeps it, Cancel or Escape leaves it as it was.", "OK eller Enter beholder det, Annullér eller Escape lader det være som før."},  // 130
    {"{0}'s nickname", "{0}: kaldenavn"},  // 131
    {"Watching {0}  ({1} life)", "Ser {0}  ({1} liv)"},  // 132
    {"Watching {0}  ({1} lives)", "Ser {0}  ({1} liv)"},  // 133
    {"Left / right: another player.  Space: the results.", "Venstre / højre: en anden spiller.  Mellemrum: resultaterne."},  // 134
    {"The others play on: time left {0} (the host waits for the end).", "De andre spiller videre: {0} tilbage (værten venter på slutningen)."},  // 135
    {"Not created: {0}", "Ikke oprettet: {0}"},  // 136
    {"Mission {0}: the world as shipped again.", "Mission {0}: verdenen som leveret igen."},  // 137
    {"Mission {0}: the world as shipped from the next start.", "Mission {0}: verdenen som leveret fra næste start."},  // 138
    {"Recorded", "Optaget"},  // 139
    {"Shipped", "Original"},  // 140
    {"Empty", "Tom"},  // 141
    {"Ombrix {0}", "Pakke {0}"},  // 142
    {"Mission {0}", "Mission {0}"},  // 143
    {"(unplayable)", "(kan ikke spilles)"},  // 144
    {"Click a position to export its demo.", "Klik på en position for at eksportere dens demo."},  // 145
    {"Click a recorded position to name its demo.", "Klik på en optaget position for at navngive dens demo."},  // 146
    {"Position {0} plays its shipped demo again.", "Position {0} afspiller sin originale demo igen."},  // 147
    {"Type its name or use the keys: OK keeps it, Cancel leaves it.", "Skriv navnet eller brug tasterne: OK beholder, Annullér lader det være."},  // 148
    {"Position {0}: a name needs a letter or a digit; it was left as it was.", "Position {0}: et navn kræver et bogstav eller tal; intet blev ændret."},  // 149
    {"Position {0} is named {1}.", "Position {0} hedder {1}."},  // 150
    {"Position {0} could not be named.", "Position {0} kunne ikke navngives."},  // 151
    {"Name the demo in position {0}", "Navngiv demoen på position {0}"},  // 152
    {"Name a demo: choose its position", "Navngiv en demo: vælg dens position"},  // 153
    {"Export a demo: choose its position", "Eksportér en demo: vælg dens position"},  // 154
    {"The demo positions", "Demopositionerne"},  // 155
    {"Record a demo: choose its position", "Optag en demo: vælg dens position"},  // 156
    {"Put .odemo files in {0}/ to import them.", "Læg .odemo-filer i {0}/ for at importere dem."},  // 157
    {"ombrix {0}, {1} s", "pakke {0}, {1} s"},  // 158
    {"mission {0}, {1} s", "mission {0}, {1} s"},  // 159
    {"Choose a .odemo file: it is listed here.", "Vælg en .odemo-fil: den vises her."},  // 160
    {"Position {0} has no recording of yours to name.", "Position {0} har ingen optagelse af dig at navngive."},  // 161
    {"The recording in position {0} cannot be read.", "Optagelsen på position {0} kan ikke læses."},  // 162
    {"Position {0} has no demo to export.", "Position {0} har ingen demo at eksportere."},  // 163
    {"Demo {0} exported: downloaded as {1}.", "Demo {0} eksporteret: downloadet som {1}."},  // 164
    {"Demo {0} exported to {1}.", "Demo {0} eksporteret til {1}."},  // 165
    {"{0} cannot be imported: {1}.", "{0} kan ikke importeres: {1}."},  // 166
    {"Position {0} plays {1} now.", "Position {0} afspiller nu {1}."},  // 167
    {"The demo could not be recorded.", "Demoen kunne ikke optages."},  // 168
    {"missing", "mangler"},  // 169
    {"damaged or not a demo", "beskadiget eller ikke en demo"},  // 170
    {"another demo format", "et andet demoformat"},  // 171
    {"recorded with another simulation revision", "optaget med en anden simuleringsversion"},  // 172
    {"its world is missing", "dens verden mangler"},  // 173
    {"plays from its own world copy", "spiller fra sin egen kopi af verdenen"},  // 174
    {"its world has changed", "dens verden er ændret"},  // 175
    {"unknown", "ukendt"},  // 176
    {"Multiplayer", "Multiplayer"},  // 177
    {"Yellow", "Gul"},  // 178
    {"Orange", "Orange"},  // 179
    {"Blue", "Blå"},  // 180
    {"Green", "Grøn"},  // 181
    {"Available games on the network :", "Tilgængelige spil på netværket:"},  // 182
    {"Join selected game", "Deltag i valgt spil"},  // 183
    {"New game", "Nyt spil"},  // 184
    {"Update list", "Opdatér listen"},  // 185
    {"Player list :", "Spillere:"},  // 186
    {"Chat zone :", "Chat:"},  // 187
    {"Send message", "Send besked"},  // 188
    {"Ready ?", "Klar?"},  // 189
    {"Congratulations, you won, you're the only survivor!", "Tillykke, du vandt, du er den eneste overlevende!"},  // 190
    {"<<<<    P A U S E    >>>>", "<<<<    P A U S E    >>>>"},  // 191
    {"Time is up !", "Tiden er gået!"},  // 192
    {"Time is up ! You won: the most lives left.", "Tiden er gået! Du vandt: flest liv tilbage."},  // 193
    {"Time is up ! You share the first place.", "Tiden er gået! I deler førstepladsen."},  // 194
    {"Server: none", "Server: ingen"},  // 195
    {"Host address: none", "Værtsadresse: ingen"},  // 196
    {"Mission #{0}", "Mission {0}"},  // 197
    {"{0} has left the game ...", "{0} har forladt spillet ..."},  // 198
    {"{0} has been just knocked out ...", "{0} er lige blevet slået ud ..."},  // 199
    {"{0} has no life left !", "{0} har ingen liv tilbage!"},  // 200
    {"{0} has only one more life left !", "{0} har kun ét liv tilbage!"},  // 201
    {"{0} has {1} lives left !", "{0} har {1} liv tilbage!"},  // 202
    {"{0} got {1} !", "{0} fangede {1}!"},  // 203
    {"You got {0} !", "Du fangede {0}!"},  // 204
    {"{0} got you !", "{0} fangede dig!"},  // 205
    {"My world {0}", "Min verden {0}"},  // 206
    {"This version has no network game.", "Denne version har intet netværksspil."},  // 207
    {"No multiplayer world is installed.", "Ingen multiplayerverden er installeret."},  // 208
    {"Not a server: {0} ({1}).", "Ikke en server: {0} ({1})."},  // 209
    {"Say:  {0}", "Sig:  {0}"},  // 210
    {"Time left {0}", "Tid tilbage {0}"},  // 211
    {"the host does not answer", "værten svarer ikke"},  // 212
    {"The game did not take us (full, or another version).", "Spillet tog ikke imod os (fuldt, eller en anden version)."},  // 213
    {"The network game ended: {0}.", "Netværksspillet sluttede: {0}."},  // 214
    {"Server:  {0}", "Server:  {0}"},  // 215
    {"The gamer services server for internet games: its name or address, :port if not 47831.", "Spiltjenesternes server til internetspil: navn eller adresse, :port hvis ikke 47831."},  // 216
    {"Empty: none. OK keeps it; the game uses it from its next start.", "Tomt: ingen. OK beholder; spillet bruger den fra næste start."},  // 217
    {"Host address:  {0}", "Værtsadresse:  {0}"},  // 218
    {"Its IP address or name (192.168.1.20, a ZeroTier address, a router's address).", "Dens IP-adresse eller navn (192.168.1.20, en ZeroTier-adresse, en routers adresse)."},  // 219
    {"Empty: the local network only. OK keeps it.", "Tomt: kun det lokale netværk. OK beholder."},  // 220
    {"You play as {0}.", "Du spiller som {0}."},  // 221
    {"Signing in as {0} ...", "Logger ind som {0} ..."},  // 222
    {"Server: {0}", "Server: {0}"},  // 223
    {"Sign in at the server", "Log ind på serveren"},  // 224
    {"Internet games (local: here)", "Internetspil (lokale: her)"},  // 225
    {"Local games (internet: here)", "Lokale spil (internet: her)"},  // 226
    {"Host address: {0}", "Værtsadresse: {0}"},  // 227
    {"Available games on the internet :", "Tilgængelige spil på internettet:"},  // 228
    {"No game found yet. Make a new one, or wait for one.", "Intet spil fundet endnu. Opret et nyt, eller vent på et."},  // 229
    {"World: {0}", "Verden: {0}"},  // 230
    {"Receiving the host's world ... {0} %", "Modtager værtens verden ... {0} %"},  // 231
    {"  (host)", "  (vært)"},  // 232
    {"  (you)", "  (dig)"},  // 233
    {"playing", "spiller"},  // 234
    {"Ready", "Klar"},  // 235
    {"1st", "1."},  // 236
    {"2nd", "2."},  // 237
    {"3rd", "3."},  // 238
    {"4th", "4."},  // 239
    {"Lives: {0}", "Liv: {0}"},  // 240
    {"Time limit: none", "Tidsgrænse: ingen"},  // 241
    {"Time limit: {0} min", "Tidsgrænse: {0} min"},  // 242
    {"Waiting for the host ...", "Venter på værten ..."},  // 243
    {"Start when every player is ready (two at least).", "Start, når alle spillere er klar (mindst to)."},  // 244
    {"Colour", "Farve"},  // 245
    {"Start", "Start"},  // 246
    {"Leave", "Forlad"},  // 247
    {"Not an address: {0} ({1}).", "Ikke en adresse: {0} ({1})."},  // 248
    {"Games are searched on the local network.", "Der søges efter spil på det lokale netværk."},  // 249
    {"Games are searched at {0} too.", "Der søges også efter spil på {0}."},  // 250
    {"Games on the internet, through the server.", "Spil på internettet, via serveren."},  // 251
    {"Games on the local network.", "Spil på det lokale netværk."},  // 252
    {"Could not join that game.", "Kunne ikke deltage i det spil."},  // 253
    {"The world {0} could not be started.", "Verdenen {0} kunne ikke startes."},  // 254
    {"Mission #{0} could not be started.", "Mission {0} kunne ikke startes."},  // 255
    {"Back in the match !", "Tilbage i kampen!"},  // 256
    {"{0} kill, ", "{0} drab, "},  // 257
    {"{0} kills, ", "{0} drab, "},  // 258
    {"{0} death", "{0} død"},  // 259
    {"{0} deaths", "{0} dødsfald"},  // 260
    {"{0} could not be read.", "{0} kunne ikke læses."},  // 261
    {"{0} is back !", "{0} er tilbage!"},  // 262
    {"No server: the local network only (from the next start).", "Ingen server: kun det lokale netværk (fra næste start)."},  // 263
    {"The server {0} is used from the game's next start.", "Serveren {0} bruges fra spillets næste start."},  // 264
    {"the host left", "værten gik"},  // 265
    {"removed by the host", "fjernet af værten"},  // 266
    {"signed out", "logget ud"},  // 267
    {"the connection was lost", "forbindelsen blev afbrudt"},  // 268
    {"the network could not start: {0}", "netværket kunne ikke starte: {0}"},  // 269
    {"no sign-in: {0}", "intet login: {0}"},  // 270
    {"no search: {0}", "ingen søgning: {0}"},  // 271
    {"search failed: {0}", "søgning mislykkedes: {0}"},  // 272
    {"the game could not be created: {0}", "spillet kunne ikke oprettes: {0}"},  // 273
    {"could not join: {0}", "kunne ikke deltage: {0}"},  // 274
    {"this build has no network game", "denne version har intet netværksspil"},  // 275
    {"Main hub", "Hovedhub"},  // 276
    {"Bonus world", "Bonusverden"},  // 277
    {"World {0}", "Verden {0}"},  // 278
    {"World {0}, mission {1}", "Verden {0}, mission {1}"},  // 279
    {"World {0} could not be exported.", "Verden {0} kunne ikke eksporteres."},  // 280
    {"Slot {0} has no world.", "Plads {0} har ingen verden."},  // 281
    {"World {0} exported: downloaded as {1}.", "Verden {0} eksporteret: downloadet som {1}."},  // 282
    {"World {0} exported to {1}.", "Verden {0} eksporteret til {1}."},  // 283
    {"World {0} has no backup.", "Verden {0} har ingen backup."},  // 284
    {"World {0} is back as it was.", "Verden {0} er tilbage, som den var."},  // 285
    {"World {0}: backup restored. Again: an older one.", "Verden {0}: backup gendannet. Igen: en ældre."},  // 286
    {"Imported: on the right; a click copies it into a slot.", "Importeret: til højre; et klik kopierer den til en plads."},  // 287
    {"Click a world to bring back its backup.", "Klik på en verden for at hente dens backup tilbage."},  // 288
    {"Click a world to export it.", "Klik på en verden for at eksportere den."},  // 289
    {"Choose a .vwr file: it is listed on the right.", "Vælg en .vwr-fil: den vises til højre."},  // 290
    {"Put .vwr files in {0}/: they are listed on the right.", "Læg .vwr-filer i {0}/: de vises til højre."},  // 291
    {"World {0} deleted (Backups brings it back).", "Verden {0} slettet (Backupper henter den tilbage)."},  // 292
    {"3D World Editor - Player {0}", "3D-verdenseditor - Spiller {0}"},  // 293
    {"New world", "Ny verden"},  // 294
    {"Delete?", "Slet?"},  // 295
    {"Restore", "Gendan"},  // 296
    {"No backup", "Ingen backup"},  // 297
    {"Backups", "Backupper"},  // 298
    {"Other worlds", "Andre verdener"},  // 299
    {"(no free slot)", "(ingen ledig plads)"},  // 300
    {"(click: copy to a slot)", "(klik: kopiér til en plads)"},  // 301
    {"Delete {0}? Click its bin again.", "Slet {0}? Klik på skraldespanden igen."},  // 302
    {"{0} could not be deleted.", "{0} kunne ikke slettes."},  // 303
    {"{0} deleted.", "{0} slettet."},  // 304
    {"Type its name or use the keys: OK keeps it, Cancel leaves it as it was.", "Skriv navnet eller brug tasterne: OK beholder, Annullér lader det være som før."},  // 305
    {"The ombrix has no name now.", "Pakken har intet navn nu."},  // 306
    {"Named {0}.", "Navngivet {0}."},  // 307
    {"The name could not be kept.", "Navnet kunne ikke gemmes."},  // 308
    {"Nothing to export: the ombrix has no place yet.", "Intet at eksportere: pakken har ingen steder endnu."},  // 309
    {" ({0} demo with it)", " ({0} demo med)"},  // 310
    {" ({0} demos with it)", " ({0} demoer med)"},  // 311
    {"Ombrix exported: downloaded as {0}{1}.", "Pakke eksporteret: downloadet som {0}{1}."},  // 312
    {"Ombrix exported to {0}{1}.", "Pakke eksporteret til {0}{1}."},  // 313
    {"Choose a .ombrix file: it is listed on the right.", "Vælg en .ombrix-fil: den vises til højre."},  // 314
    {"Put .ombrix files in {0}/: they are listed on the right.", "Læg .ombrix-filer i {0}/: de vises til højre."},  // 315
    {"{0} has no backup.", "{0} har ingen backup."},  // 316
    {"{0} is back.", "{0} er tilbage."},  // 317
    {"{0} is back as it was.", "{0} er tilbage, som den var."},  // 318
    {"{0}: backup restored. Again: an older one.", "{0}: backup gendannet. Igen: en ældre."},  // 319
    {"The file is listed on the right: two clicks make it this ombrix.", "Filen vises til højre: to klik gør den til denne pakke."},  // 320
    {"The ombrix has no place to delete.", "Pakken har intet sted at slette."},  // 321
    {"Delete the whole ombrix? Click again (Import brings it back).", "Slet hele pakken? Klik igen (Importér henter den tilbage)."},  // 322
    {"The ombrix could not be kept first: nothing was deleted.", "Pakken kunne ikke gemmes først: intet blev slettet."},  // 323
    {"Ombrix deleted, kept as {0} (Import brings it back).", "Pakke slettet, gemt som {0} (Importér henter den tilbage)."},  // 324
    {"Click a place to bring back its backup.", "Klik på et sted for at hente dets backup tilbage."},  // 325
    {"Replace this ombrix with {0}? Click it again.", "Erstat denne pakke med {0}? Klik på den igen."},  // 326
    {"{0} is not a ombrix this game can read.", "{0} er ikke en pakke, som dette spil kan læse."},  // 327
    {"{0} place", "{0} sted"},  // 328
    {"{0} places", "{0} steder"},  // 329
    {"{0}: {1} imported (Backups brings back the old ones).", "{0}: {1} importeret (Backupper henter de gamle tilbage)."},  // 330
    {"{0}: {1} and {2} (Pause > Record > Import) imported.", "{0}: {1} og {2} (Pause > Optag > Importér) importeret."},  // 331
    {"{0} demo", "{0} demo"},  // 332
    {"{0} demos", "{0} demoer"},  // 333
    {"{0} deleted (Backups brings it back).", "{0} slettet (Backupper henter den tilbage)."},  // 334
    {" - Player {0}", " - Spiller {0}"},  // 335
    {"(click: name it)", "(klik: navngiv)"},  // 336
    {"New", "Ny"},  // 337
    {"Hub", "Hub"},  // 338
    {"Bonus", "Bonus"},  // 339
    {"Hub {0}", "Hub {0}"},  // 340
    {"Worlds (a click selects one)", "Verdener (et klik vælger en)"},  // 341
    {"World {0}: its hub and missions", "Verden {0}: dens hub og missioner"},  // 342
    {"Your own ombrix, played from the main menu's Ombrix button.", "Din egen pakke, spillet fra hovedmenuens knap Pakke."},  // 343
    {"Main hub: world signs 1-14 lead to the worlds.", "Hovedhub: verdensskiltene 1-14 fører til verdenerne."},  // 344
    {"World hub: mission signs 1-8, a door beside each but the first opens when the one before is won; the golden key ends the world. The return sign leads back.", "Verdenshub: missionsskilte 1-8; døren ved siden af hvert skilt undtagen det første åbner, når det forrige er vundet; den gyldne nøgle afslutter verdenen. Returskiltet fører tilbage."},  // 345
    {"Faint: not made yet; a click makes it. The bin deletes (two clicks); Backups brings it back.", "Svag: ikke lavet endnu; et klik laver den. Skraldespanden sletter (to klik); Backupper henter den tilbage."},  // 346
    {"Import a ombrix", "Importér en pakke"},  // 347
    {"No .ombrix file to import yet.", "Ingen .ombrix-fil at importere endnu."},  // 348
    {"Replace? Click again", "Erstat? Klik igen"},  // 349
    {"Delete? Its bin again", "Slet? Spanden igen"},  // 350
    {"Delete all? Again", "Slet alt? Igen"},  // 351
    {"Delete ombrix", "Slet pakke"},  // 352
    {"Save", "Gem"},  // 353
    {"Undo", "Fortryd"},  // 354
    {"Redo", "Gentag"},  // 355
    {"Select 3D", "Vælg 3D"},  // 356
    {"Remove", "Fjern"},  // 357
    {"Turn", "Drej"},  // 358
    {"Variant", "Variant"},  // 359
    {"Pick object", "Vælg objekt"},  // 360
    {"Set end", "Sæt slut"},  // 361
    {"Next field", "Næste felt"},  // 362
    {"Value +", "Værdi +"},  // 363
    {"Value -", "Værdi -"},  // 364
    {"Delete obj", "Slet obj"},  // 365
    {"Copy box", "Kopiér boks"},  // 366
    {"Paste", "Indsæt"},  // 367
    {"Turn copy", "Drej kopi"},  // 368
    {"Mirror", "Spejl"},  // 369
    {"Box fill", "Fyld boks"},  // 370
    {"Keep", "Behold"},  // 371
    {"Reset XYZ", "Nulstil XYZ"},  // 372
    {"Stop", "Stop"},  // 373
    {"Close tools", "Luk værktøjer"},  // 374
    {"Tools", "Værktøjer"},  // 375
    {"Move", "Flyt"},  // 376
    {"Up", "Op"},  // 377
    {"Down", "Ned"},  // 378
    {"Y: fly  A: click", "Y: flyv  A: klik"},  // 379
    {"Y: pointer  A: place  X: remove", "Y: markør  A: placér  X: fjern"},  // 380
    {"PLACE", "PLACÉR"},  // 381
    {"Not yet implemented.", "Ikke implementeret endnu."},  // 382
    {"{0} start X:{1} Y:{2} Z:{3}", "{0} start X:{1} Y:{2} Z:{3}"},  // 383
    {"Red selection X:{0} Y:{1} Z:{2}", "Rød markering X:{0} Y:{1} Z:{2}"},  // 384
    {"{0} Mirvo: O turns, DEL removes", "{0} Mirvo: O drejer, DEL fjerner"},  // 385
    {"NOT SAVED: the file on disk is unchanged", "IKKE GEMT: filen på disken er uændret"},  // 386
    {"Selection {0} x {1} x {2}: PLACE fills, remove clears, Cancel clears selection", "Markering {0} x {1} x {2}: PLACÉR fylder, fjern rydder, Annullér rydder markering"},  // 387
    {"Click where it goes (its end). ESC or a click on it: it stays.", "Klik, hvor den skal hen (dens slut). ESC eller et klik på den: den bliver."},  // 388
    {"C again on the other corner: copied. ESC: cancel", "C igen på det andet hjørne: kopieret. ESC: annullér"},  // 389
    {"F again on the other corner: filled. ESC: cancel", "F igen på det andet hjørne: fyldt. ESC: annullér"},  // 390
    {", turned {0}", ", drejet {0}"},  // 391
    {", mirrored", ", spejlet"},  // 392
    {"PASTING {0}: a click stamps it at the red preview", "INDSÆTTER {0}: et klik stempler den ved det røde eksempel"},  // 393
    {"CTRL+click: keeps what is under its air  Q: turn  X: mirror  P/ESC: stop", "CTRL+klik: beholder det, der er under dens luft  Q: drej  X: spejl  P/ESC: stop"},  // 394
    {"Copied {0}. P: paste it", "Kopierede {0}. P: indsæt den"},  // 395
    {"LEFT CLICK/PLACE: cyan preview   DEL/MIDDLE: remove red selection", "VENSTREKLIK/PLACÉR: cyan eksempel   DEL/MIDTERKNAP: fjern rød markering"},  // 396
    {"Click the block just placed again: its next variant", "Klik på den lige placerede blok igen: næste variant"},  // 397
    {"V: next variant of the aimed block   CTRL+click: no cycling", "V: næste variant af den sigtede blok   CTRL+klik: ingen skift"},  // 398
    {"O: turn the aimed tile, model, object or decor", "O: drej den sigtede flise, model, objekt eller dekor"},  // 399
    {"Lift or creature: place it, then click where it goes", "Lift eller væsen: placér den, klik så, hvor den skal hen"},  // 400
    {"G: pick object/Mirvo start  T: object end  TAB +/-: values  DEL: remove", "G: vælg objekt/Mirvos start  T: objektslut  TAB +/-: værdier  DEL: fjern"},  // 401
    {"F: box fill  ESC: cancel  U/R: undo/redo  ENTER: save", "F: fyld boks  ESC: annullér  U/R: fortryd/gentag  ENTER: gem"},  // 402
    {"C C: copy a box (two corners)  P: paste it  Q: turn  X: mirror", "C C: kopiér en boks (to hjørner)  P: indsæt den  Q: drej  X: spejl"},  // 403
    {"M: music  ARROWS: background  RMB: look  WASD: fly  CTRL: up  SHIFT/Z: down", "M: musik  PILE: baggrund  HØJREKLIK: kig  WASD: flyv  CTRL: op  SHIFT/Z: ned"},  // 404
    {"SPACE/PLACE: place   SHIFT + NUMPAD: extend a 3D selection", "MELLEMRUM/PLACÉR: placér   SHIFT + NUMPAD: udvid en 3D-markering"},  // 405
    {"NUMPAD: fixed coordinate  NUMPAD5: aim again  H: hide keys", "NUMPAD: fast koordinat  NUMPAD5: sigt igen  H: skjul taster"},  // 406
    {"H: keys", "H: taster"},  // 407
    {"Language", "Sprog"},  // 408
};
const std::uint64_t kDanishTranslationCount = kTranslationRowCount;

}  // namespace OmbrixDravlin::Game
