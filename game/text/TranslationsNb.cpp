#include "game/text/TranslationTables.h"

namespace OmbrixDravlin::Game {

// constinit: without it the compiler may fill this large table at start-up instead of at compile time.
constinit const TranslationRow kNorwegianTranslations[kTranslationRowCount] = {
    {"Import a demo: choose the file", "Importer en demo: velg filen"},  // 0
    {"Save the recording", "Lagre opptaket"},  // 1
    {"Name it: Save keeps it in My recordings, Discard drops it.", "Gi det navn: Lagre legger det i Mine opptak, Forkast sletter det."},  // 2
    {"Discard", "Forkast"},  // 3
    {"Discard the recording? Press Discard again.", "Forkaste opptaket? Trykk Forkast igjen."},  // 4
    {"The recording was discarded.", "Opptaket ble forkastet."},  // 5
    {"The recording could not be saved.", "Opptaket kunne ikke lagres."},  // 6
    {"Saved in My recordings: {0}.", "Lagret i Mine opptak: {0}."},  // 7
    {"Recordings are made in a mission with Pause > Record and kept in My recordings.", "Opptak lages i et oppdrag med Pause > Ta opp og lagres i Mine opptak."},  // 8
    {"A recording of an older version cannot be a menu demo.", "Et opptak fra en eldre versjon kan ikke bli menydemo."},  // 9
    {"Add file", "Legg til fil"},  // 10
    {"Choose a recording first.", "Velg et opptak først."},  // 11
    {"Delete", "Slett"},  // 12
    {"Delete {0}? Press Delete again.", "Slette {0}? Trykk Slett igjen."},  // 13
    {"It is the file {0}.", "Det er filen {0}."},  // 14
    {"It played differently than it was recorded.", "Det ble spilt annerledes enn det ble tatt opp."},  // 15
    {"Menu demo", "Menydemo"},  // 16
    {"Menu demo: choose the position for {0}", "Menydemo: velg plassen for {0}"},  // 17
    {"My recordings", "Mine opptak"},  // 18
    {"My recordings, Export, Name or Original; record in a mission: Pause > Record.", "Mine opptak, Eksporter, Navngi eller Original; ta opp i et oppdrag: Pause > Ta opp."},  // 19
    {"Recorded with an older version: it may play differently.", "Tatt opp med en eldre versjon: kan spilles annerledes."},  // 20
    {"Rename", "Endre navn"},  // 21
    {"The recording could not be renamed. Use a name with a letter or digit.", "Opptaket kunne ikke få nytt navn. Bruk et navn med en bokstav eller et siffer."},  // 22
    {"older version: may play differently", "eldre versjon: kan spilles annerledes"},  // 23
    {"Play", "Spill"},  // 24
    {"Home", "Hjem"},  // 25
    {"Back", "Tilbake"},  // 26
    {"Restart", "Omstart"},  // 27
    {"Continue", "Fortsett"},  // 28
    {"Setup", "Oppsett"},  // 29
    {"Sound effects", "Lydeffekter"},  // 30
    {"Jump button on the right", "Hoppeknapp til høyre"},  // 31
    {"Automatic zoom on action", "Automatisk zoom ved handling"},  // 32
    {"Accelerometer", "Akselerometer"},  // 33
    {"{0} :\nErase progress", "{0}:\nSlett fremgang"},  // 34
    {"Player {0}", "Spiller {0}"},  // 35
    {"Main gates : {0}/12", "Hovedporter: {0}/12"},  // 36
    {"Secondary gates : {0}/52", "Sideporter: {0}/52"},  // 37
    {"Mirvo : {0}", "Mirvo: {0}"},  // 38
    {" : {0} gate", ": {0} port"},  // 39
    {" : {0} gates", ": {0} porter"},  // 40
    {"Ombrix", "Mitt Ombrix"},  // 41
    {"Help", "Hjelp"},  // 42
    {"Window", "Vindu"},  // 43
    {"Fullscreen", "Fullskjerm"},  // 44
    {"Exit", "Avslutt"},  // 45
    {"Demo", "Demo"},  // 46
    {"Demos", "Demoer"},  // 47
    {"3D World", "3D-verden"},  // 48
    {"Editor", "Editor"},  // 49
    {"Loading", "Laster"},  // 50
    {"Record", "Ta opp"},  // 51
    {"Original", "Original"},  // 52
    {"Nickname", "Kallenavn"},  // 53
    {"Music", "Musikk"},  // 54
    {"Sensitivity", "Følsomhet"},  // 55
    {"3D terrain", "3D-terreng"},  // 56
    {"3D effects\n{0}", "3D-effekter\n{0}"},  // 57
    {"Off", "Av"},  // 58
    {"Low", "Lav"},  // 59
    {"Medium", "Middels"},  // 60
    {"High", "Høy"},  // 61
    {"Ultra", "Ultra"},  // 62
    {"Frame rate: {0} fps", "Bildefrekvens: {0} fps"},  // 63
    {"Auto", "Auto"},  // 64
    {"Textures: {0}\n(next start)", "Teksturer: {0}\n(neste start)"},  // 65
    {"Fire", "Skyt"},  // 66
    {"Thank you for playing Ombrix Dravlin!", "Takk for at du spilte Ombrix Dravlin!"},  // 67
    {"We hope Mirvo's ombrix was as much fun to play as to build.", "Vi håper Mirvo sitt ombrix var like gøy å spille som å bygge."},  // 68
    {"Made by the Ombrix Dravlin team.", "Laget av teamet bak Ombrix Dravlin."},  // 69
    {"A key, a click or a button closes the game.", "En tast, et klikk eller en knapp lukker spillet."},  // 70
    {"Ombrix Dravlin - Controls", "Ombrix Dravlin - Kontroller"},  // 71
    {"KEYBOARD", "TASTATUR"},  // 72
    {"GAMEPAD", "HÅNDKONTROLL"},  // 73
    {"MOUSE", "MUS"},  // 74
    {"W / Up: walk forward", "W / Opp: gå fremover"},  // 75
    {"A D / Left Right: turn", "A D / Venstre Høyre: snu"},  // 76
    {"S / Down: turn around, then walk", "S / Ned: snu deg og gå"},  // 77
    {"Left Ctrl: jump / helicopter up", "Venstre Ctrl: hopp / helikopter opp"},  // 78
    {"Space: action / enter / leave", "Mellomrom: handling / gå inn / ut"},  // 79
    {"F: vehicle glue; Ctrl: tank glue", "F: kjøretøylim; Ctrl: stridsvognlim"},  // 80
    {"X / Right Ctrl: back up", "X / Høyre Ctrl: rygg"},  // 81
    {"Left Shift: crouch / dive", "Venstre Shift: huk deg / dykk"},  // 82
    {"Crouch + S / Down: pull crate", "Huk + S / Ned: trekk kasse"},  // 83
    {"Right Shift: look / helicopter up", "Høyre Shift: se / helikopter opp"},  // 84
    {"Esc: pause / continue", "Esc: pause / fortsett"},  // 85
    {"Enter: Play / Continue", "Enter: Spill / Fortsett"},  // 86
    {"F1: show / hide this help", "F1: vis / skjul denne hjelpen"},  // 87
    {"F3: first / third person", "F3: første / tredje person"},  // 88
    {"F11: full screen", "F11: fullskjerm"},  // 89
    {"F5 / F4 / F6: speed 1x / 1.5x / 2x", "F5 / F4 / F6: fart 1x / 1,5x / 2x"},  // 90
    {"Tab: slow / normal speed", "Tab: sakte / normal fart"},  // 91
    {"F12: cheat menu", "F12: juksemeny"},  // 92
    {"F7 / F8: faster (quick cheat)", "F7 / F8: raskere (hurtigjuks)"},  // 93
    {"Left stick / D-pad: walk, turn", "Venstre spak / D-pad: gå, snu"},  // 94
    {"Down: turn around, then walk", "Ned: snu deg og gå"},  // 95
    {"A: jump / helicopter up", "A: hopp / helikopter opp"},  // 96
    {"A: Play / Continue in menus", "A: Spill / Fortsett i menyer"},  // 97
    {"B / X: action / enter / leave", "B / X: handling / gå inn / ut"},  // 98
    {"LT (1 s): cheat keyboard", "LT (1 s): juksetastatur"},  // 99
    {"RT: vehicle glue shot / drop", "RT: limskudd fra kjøretøy / slipp"},  // 100
    {"RB: back up", "RB: rygg"},  // 101
    {"LB: crouch / dive", "LB: huk deg / dykk"},  // 102
    {"LB + Down: pull crate", "LB + Ned: trekk kasse"},  // 103
    {"Y: look up", "Y: se opp"},  // 104
    {"Start / Back: pause / continue", "Start / Back: pause / fortsett"},  // 105
    {"Left click: menu buttons", "Venstreklikk: menyknapper"},  // 106
    {"Hold left + drag: look around", "Hold venstre + dra: se deg om"},  // 107
    {"Walking returns the camera", "Gange setter kameraet tilbake"},  // 108
    {"Touch Fire: tank / helicopter glue", "Berør Skyt: stridsvogn-/helikopterlim"},  // 109
    {"Touch controls: touch screens only", "Berøringskontroller: kun berøringsskjerm"},  // 110
    {"Type help: cheats explained", "Skriv help: juks forklart"},  // 111
    {"Cheats disabled", "Juks er slått av"},  // 112
    {"[Close]", "[Lukk]"},  // 113
    {"Game paused - F1 or Esc to close", "Spillet er på pause - F1 eller Esc lukker"},  // 114
    {"Name: {0}", "Navn: {0}"},  // 115
    {"Delete it? Click its bin again.", "Slette den? Klikk søppelkassen igjen."},  // 116
    {"Export", "Eksporter"},  // 117
    {"Import", "Importer"},  // 118
    {"Name", "Navngi"},  // 119
    {"Shift", "Shift"},  // 120
    {"Del", "Del"},  // 121
    {"Space", "Mellomrom"},  // 122
    {"Cancel", "Avbryt"},  // 123
    {"Version {0}", "Versjon {0}"},  // 124
    {"Message", "Melding"},  // 125
    {"Sure?", "Sikker?"},  // 126
    {"REC", "REC"},  // 127
    {"Nickname:  {0}", "Kallenavn:  {0}"},  // 128
    {"Shown in the menu and in the network game. Empty: {0}.", "Vises i menyen og i nettverksspillet. Tomt: {0}."},  // 129
    {"OK or Enter keeps it, Cancel or Escape leaves it as it was.", "OK eller Enter beholder det, Avbryt eller Escape lar det være som før."},  // 130
    {"{0}'s nickname", "Kallenavn for {0}"},  // 131
    {"Watching {0}  ({1} life)", "Ser på {0}  ({1} liv)"},  // 132
    {"Watching {0}  ({1} lives)", "Ser på {0}  ({1} liv)"},  // 133
    {"Left / right: another player.  Space: the results.", "Venstre / høyre: en annen spiller.  Mellomrom: resultatene."},  // 134
    {"The others play on: time left {0} (the host waits for the end).", "De andre spiller videre: {0} igjen (verten venter til slutten)."},  // 135
    {"Not created: {0}", "Ikke opprettet: {0}"},  // 136
    {"Mission {0}: the world as shipped again.", "Oppdrag {0}: originalverdenen igjen."},  // 137
    {"Mission {0}: the world as shipped from the next start.", "Oppdrag {0}: originalverdenen fra neste start."},  // 138
    {"Recorded", "Tatt opp"},  // 139
    {"Shipped", "Original"},  // 140
    {"Empty", "Tom"},  // 141
    {"Ombrix {0}", "Ombrix-oppdrag {0}"},  // 142
    {"Mission {0}", "Oppdrag {0}"},  // 143
    {"(unplayable)", "(kan ikke spilles)"},  // 144
    {"Click a position to export its demo.", "Klikk en plass for å eksportere demoen."},  // 145
    {"Click a recorded position to name its demo.", "Klikk en innspilt plass for å navngi demoen."},  // 146
    {"Position {0} plays its shipped demo again.", "Plass {0} spiller originaldemoen igjen."},  // 147
    {"Type its name or use the keys: OK keeps it, Cancel leaves it.", "Skriv navnet eller bruk tastene: OK beholder det, Avbryt lar det være."},  // 148
    {"Position {0}: a name needs a letter or a digit; it was left as it was.", "Plass {0}: et navn trenger en bokstav eller et siffer; det ble ikke endret."},  // 149
    {"Position {0} is named {1}.", "Plass {0} heter nå {1}."},  // 150
    {"Position {0} could not be named.", "Plass {0} kunne ikke navngis."},  // 151
    {"Name the demo in position {0}", "Navngi demoen på plass {0}"},  // 152
    {"Name a demo: choose its position", "Navngi en demo: velg plassen"},  // 153
    {"Export a demo: choose its position", "Eksporter en demo: velg plassen"},  // 154
    {"The demo positions", "Demoplassene"},  // 155
    {"Record a demo: choose its position", "Ta opp en demo: velg plassen"},  // 156
    {"Put .odemo files in {0}/ to import them.", "Legg .odemo-filer i {0}/ for å importere dem."},  // 157
    {"ombrix {0}, {1} s", "ombrix-oppdrag {0}, {1} s"},  // 158
    {"mission {0}, {1} s", "oppdrag {0}, {1} s"},  // 159
    {"Choose a .odemo file: it is listed here.", "Velg en .odemo-fil: den vises her."},  // 160
    {"Position {0} has no recording of yours to name.", "Plass {0} har ikke noe opptak av deg å navngi."},  // 161
    {"The recording in position {0} cannot be read.", "Opptaket på plass {0} kan ikke leses."},  // 162
    {"Position {0} has no demo to export.", "Plass {0} har ingen demo å eksportere."},  // 163
    {"Demo {0} exported: downloaded as {1}.", "Demo {0} eksportert: lastet ned som {1}."},  // 164
    {"Demo {0} exported to {1}.", "Demo {0} eksportert til {1}."},  // 165
    {"{0} cannot be imported: {1}.", "{0} kan ikke importeres: {1}."},  // 166
    {"Position {0} plays {1} now.", "Plass {0} spiller nå {1}."},  // 167
    {"The demo could not be recorded.", "Demoen kunne ikke tas opp."},  // 168
    {"missing", "mangler"},  // 169
    {"damaged or not a demo", "skadet eller ikke en demo"},  // 170
    {"another demo format", "et annet demoformat"},  // 171
    {"recorded with another simulation revision", "tatt opp med en annen simuleringsversjon"},  // 172
    {"its world is missing", "verdenen mangler"},  // 173
    {"plays from its own world copy", "spilles fra sin egen verdenskopi"},  // 174
    {"its world has changed", "verdenen er endret"},  // 175
    {"unknown", "ukjent"},  // 176
    {"Multiplayer", "Flerspiller"},  // 177
    {"Yellow", "Gul"},  // 178
    {"Orange", "Oransje"},  // 179
    {"Blue", "Blå"},  // 180
    {"Green", "Grønn"},  // 181
    {"Available games on the network :", "Tilgjengelige spill på nettverket:"},  // 182
    {"Join selected game", "Bli med i valgt spill"},  // 183
    {"New game", "Nytt spill"},  // 184
    {"Update list", "Oppdater listen"},  // 185
    {"Player list :", "Spillerliste:"},  // 186
    {"Chat zone :", "Chat:"},  // 187
    {"Send message", "Send melding"},  // 188
    {"Ready ?", "Klar?"},  // 189
    {"Congratulations, you won, you're the only survivor!", "Gratulerer, du vant, du er den eneste overlevende!"},  // 190
    {"<<<<    P A U S E    >>>>", "<<<<    P A U S E    >>>>"},  // 191
    {"Time is up !", "Tiden er ute!"},  // 192
    {"Time is up ! You won: the most lives left.", "Tiden er ute! Du vant: flest liv igjen."},  // 193
    {"Time is up ! You share the first place.", "Tiden er ute! Dere deler førsteplassen."},  // 194
    {"Server: none", "Server: ingen"},  // 195
    {"Host address: none", "Vertsadresse: ingen"},  // 196
    {"Mission #{0}", "Oppdrag {0}"},  // 197
    {"{0} has left the game ...", "{0} har forlatt spillet ..."},  // 198
    {"{0} has been just knocked out ...", "{0} ble nettopp slått ut ..."},  // 199
    {"{0} has no life left !", "{0} har ingen liv igjen!"},  // 200
    {"{0} has only one more life left !", "{0} har bare ett liv igjen!"},  // 201
    {"{0} has {1} lives left !", "{0} har {1} liv igjen!"},  // 202
    {"{0} got {1} !", "{0} tok {1}!"},  // 203
    {"You got {0} !", "Du tok {0}!"},  // 204
    {"{0} got you !", "{0} tok deg!"},  // 205
    {"My world {0}", "Min verden {0}"},  // 206
    {"This version has no network game.", "Denne versjonen har ikke nettverksspill."},  // 207
    {"No multiplayer world is installed.", "Ingen flerspillerverden er installert."},  // 208
    {"Not a server: {0} ({1}).", "Ikke en server: {0} ({1})."},  // 209
    {"Say:  {0}", "Si:  {0}"},  // 210
    {"Time left {0}", "{0} igjen"},  // 211
    {"the host does not answer", "verten svarer ikke"},  // 212
    {"The game did not take us (full, or another version).", "Spillet tok ikke imot oss (fullt, eller en annen versjon)."},  // 213
    {"The network game ended: {0}.", "Nettverksspillet er slutt: {0}."},  // 214
    {"Server:  {0}", "Server:  {0}"},  // 215
    {"The gamer services server for internet games: its name or address, :port if not 47831.", "Spilltjenesteserveren for internettspill: navn eller adresse, :port hvis ikke 47831."},  // 216
    {"Empty: none. OK keeps it; the game uses it from its next start.", "Tomt: ingen. OK beholder det; spillet bruker det fra neste start."},  // 217
    {"Host address:  {0}", "Vertsadresse:  {0}"},  // 218
    {"Its IP address or name (192.168.1.20, a ZeroTier address, a router's address).", "IP-adressen eller navnet (192.168.1.20, en ZeroTier-adresse, en ruteradresse)."},  // 219
    {"Empty: the local network only. OK keeps it.", "Tomt: bare det lokale nettverket. OK beholder det."},  // 220
    {"You play as {0}.", "Du spiller som {0}."},  // 221
    {"Signing in as {0} ...", "Logger inn som {0} ..."},  // 222
    {"Server: {0}", "Server: {0}"},  // 223
    {"Sign in at the server", "Logg inn på serveren"},  // 224
    {"Internet games (local: here)", "Internettspill (lokale: her)"},  // 225
    {"Local games (internet: here)", "Lokale spill (internett: her)"},  // 226
    {"Host address: {0}", "Vertsadresse: {0}"},  // 227
    {"Available games on the internet :", "Tilgjengelige spill på internett:"},  // 228
    {"No game found yet. Make a new one, or wait for one.", "Ingen spill funnet ennå. Lag et nytt, eller vent på et."},  // 229
    {"World: {0}", "Verden: {0}"},  // 230
    {"Receiving the host's world ... {0} %", "Mottar vertens verden ... {0} %"},  // 231
    {"  (host)", "  (vert)"},  // 232
    {"  (you)", "  (deg)"},  // 233
    {"playing", "spiller"},  // 234
    {"Ready", "Klar"},  // 235
    {"1st", "1."},  // 236
    {"2nd", "2."},  // 237
    {"3rd", "3."},  // 238
    {"4th", "4."},  // 239
    {"Lives: {0}", "Liv: {0}"},  // 240
    {"Time limit: none", "Tidsgrense: ingen"},  // 241
    {"Time limit: {0} min", "Tidsgrense: {0} min"},  // 242
    {"Waiting for the host ...", "Venter på verten ..."},  // 243
    {"Start when every player is ready (two at least).", "Start når alle spillere er klare (minst to)."},  // 244
    {"Colour", "Farge"},  // 245
    {"Start", "Start"},  // 246
    {"Leave", "Forlat"},  // 247
    {"Not an address: {0} ({1}).", "Ikke en adresse: {0} ({1})."},  // 248
    {"Games are searched on the local network.", "Spill søkes på det lokale nettverket."},  // 249
    {"Games are searched at {0} too.", "Spill søkes også på {0}."},  // 250
    {"Games on the internet, through the server.", "Spill på internett, via serveren."},  // 251
    {"Games on the local network.", "Spill på det lokale nettverket."},  // 252
    {"Could not join that game.", "Kunne ikke bli med i det spillet."},  // 253
    {"The world {0} could not be started.", "Verdenen {0} kunne ikke startes."},  // 254
    {"Mission #{0} could not be started.", "Oppdrag {0} kunne ikke startes."},  // 255
    {"Back in the match !", "Tilbake i kampen!"},  // 256
    {"{0} kill, ", "{0} drap, "},  // 257
    {"{0} kills, ", "{0} drap, "},  // 258
    {"{0} death", "{0} død"},  // 259
    {"{0} deaths", "{0} dødsfall"},  // 260
    {"{0} could not be read.", "{0} kunne ikke leses."},  // 261
    {"{0} is back !", "{0} er tilbake!"},  // 262
    {"No server: the local network only (from the next start).", "Ingen server: bare det lokale nettverket (fra neste start)."},  // 263
    {"The server {0} is used from the game's next start.", "Serveren {0} brukes fra neste start av spillet."},  // 264
    {"the host left", "verten dro"},  // 265
    {"removed by the host", "fjernet av verten"},  // 266
    {"signed out", "logget ut"},  // 267
    {"the connection was lost", "forbindelsen ble brutt"},  // 268
    {"the network could not start: {0}", "nettverket kunne ikke starte: {0}"},  // 269
    {"no sign-in: {0}", "ingen innlogging: {0}"},  // 270
    {"no search: {0}", "ikke noe søk: {0}"},  // 271
    {"search failed: {0}", "søket mislyktes: {0}"},  // 272
    {"the game could not be created: {0}", "spillet kunne ikke opprettes: {0}"},  // 273
    {"could not join: {0}", "kunne ikke bli med: {0}"},  // 274
    {"this build has no network game", "denne utgaven har ikke nettverksspill"},  // 275
    {"Main hub", "Hovedhub"},  // 276
    {"Bonus world", "Bonusverden"},  // 277
    {"World {0}", "Verden {0}"},  // 278
    {"World {0}, mission {1}", "Verden {0}, oppdrag {1}"},  // 279
    {"World {0} could not be exported.", "Verden {0} kunne ikke eksporteres."},  // 280
    {"Slot {0} has no world.", "Plass {0} har ingen verden."},  // 281
    {"World {0} exported: downloaded as {1}.", "Verden {0} eksportert: lastet ned som {1}."},  // 282
    {"World {0} exported to {1}.", "Verden {0} eksportert til {1}."},  // 283
    {"World {0} has no backup.", "Verden {0} har ingen backup."},  // 284
    {"World {0} is back as it was.", "Verden {0} er tilbake som før."},  // 285
    {"World {0}: backup restored. Again: an older one.", "Verden {0}: backup gjenopprettet. Igjen: en eldre."},  // 286
    {"Imported: on the right; a click copies it into a slot.", "Importert: til høyre; et klikk kopierer den til en plass."},  // 287
    {"Click a world to bring back its backup.", "Klikk en verden for å hente backupen."},  // 288
    {"Click a world to export it.", "Klikk en verden for å eksportere den."},  // 289
    {"Choose a .vwr file: it is listed on the right.", "Velg en .vwr-fil: den vises til høyre."},  // 290
    {"Put .vwr files in {0}/: they are listed on the right.", "Legg .vwr-filer i {0}/: de vises til høyre."},  // 291
    {"World {0} deleted (Backups brings it back).", "Verden {0} slettet (Backup henter den tilbake)."},  // 292
    {"3D World Editor - Player {0}", "3D-verdenseditor - Spiller {0}"},  // 293
    {"New world", "Ny verden"},  // 294
    {"Delete?", "Slette?"},  // 295
    {"Restore", "Gjenopprett"},  // 296
    {"No backup", "Ingen backup"},  // 297
    {"Backups", "Backup"},  // 298
    {"Other worlds", "Andre verdener"},  // 299
    {"(no free slot)", "(ingen ledig plass)"},  // 300
    {"(click: copy to a slot)", "(klikk: kopier til en plass)"},  // 301
    {"Delete {0}? Click its bin again.", "Slette {0}? Klikk søppelkassen igjen."},  // 302
    {"{0} could not be deleted.", "{0} kunne ikke slettes."},  // 303
    {"{0} deleted.", "{0} slettet."},  // 304
    {"Type its name or use the keys: OK keeps it, Cancel leaves it as it was.", "Skriv navnet eller bruk tastene: OK beholder det, Avbryt lar det være som før."},  // 305
    {"The ombrix has no name now.", "Ditt ombrix har ikke noe navn nå."},  // 306
    {"Named {0}.", "Fikk navnet {0}."},  // 307
    {"The name could not be kept.", "Navnet kunne ikke beholdes."},  // 308
    {"Nothing to export: the ombrix has no place yet.", "Ingenting å eksportere: ditt ombrix har ingen steder ennå."},  // 309
    {" ({0} demo with it)", " ({0} demo med)"},  // 310
    {" ({0} demos with it)", " ({0} demoer med)"},  // 311
    {"Ombrix exported: downloaded as {0}{1}.", "Ombrix eksportert: lastet ned som {0}{1}."},  // 312
    {"Ombrix exported to {0}{1}.", "Ombrix eksportert til {0}{1}."},  // 313
    {"Choose a .ombrix file: it is listed on the right.", "Velg en .ombrix-fil: den vises til høyre."},  // 314
    {"Put .ombrix files in {0}/: they are listed on the right.", "Legg .ombrix-filer i {0}/: de vises til høyre."},  // 315
    {"{0} has no backup.", "{0} har ingen backup."},  // 316
    {"{0} is back.", "{0} er tilbake."},  // 317
    {"{0} is back as it was.", "{0} er tilbake som før."},  // 318
    {"{0}: backup restored. Again: an older one.", "{0}: backup gjenopprettet. Igjen: en eldre."},  // 319
    {"The file is listed on the right: two clicks make it this ombrix.", "Filen vises til høyre: to klikk gjør den til ditt ombrix."},  // 320
    {"The ombrix has no place to delete.", "Ditt ombrix har ingen steder å slette."},  // 321
    {"Delete the whole ombrix? Click again (Import brings it back).", "Slette hele ditt ombrix? Klikk igjen (Importer henter det tilbake)."},  // 322
    {"The ombrix could not be kept first: nothing was deleted.", "Ditt ombrix kunne ikke tas vare på først: ingenting ble slettet."},  // 323
    {"Ombrix deleted, kept as {0} (Import brings it back).", "Ombrix slettet, lagret som {0} (Importer henter det tilbake)."},  // 324
    {"Click a place to bring back its backup.", "Klikk et sted for å hente backupen."},  // 325
    {"Replace this ombrix with {0}? Click it again.", "Erstatte ditt ombrix med {0}? Klikk igjen."},  // 326
    {"{0} is not a ombrix this game can read.", "{0} er ikke et ombrix dette spillet kan lese."},  // 327
    {"{0} place", "{0} sted"},  // 328
    {"{0} places", "{0} steder"},  // 329
    {"{0}: {1} imported (Backups brings back the old ones).", "{0}: {1} importert (Backup henter tilbake de gamle)."},  // 330
    {"{0}: {1} and {2} (Pause > Record > Import) imported.", "{0}: {1} og {2} (Pause > Ta opp > Importer) importert."},  // 331
    {"{0} demo", "{0} demo"},  // 332
    {"{0} demos", "{0} demoer"},  // 333
    {"{0} deleted (Backups brings it back).", "{0} slettet (Backup henter det tilbake)."},  // 334
    {" - Player {0}", " - Spiller {0}"},  // 335
    {"(click: name it)", "(klikk: gi navn)"},  // 336
    {"New", "Ny"},  // 337
    {"Hub", "Hub"},  // 338
    {"Bonus", "Bonus"},  // 339
    {"Hub {0}", "Hub {0}"},  // 340
    {"Worlds (a click selects one)", "Verdener (et klikk velger en)"},  // 341
    {"World {0}: its hub and missions", "Verden {0}: hub og oppdrag"},  // 342
    {"Your own ombrix, played from the main menu's Ombrix button.", "Ditt eget ombrix, spilles med knappen Mitt Ombrix i hovedmenyen."},  // 343
    {"Main hub: world signs 1-14 lead to the worlds.", "Hovedhub: verdensskilt 1-14 fører til verdenene."},  // 344
    {"World hub: mission signs 1-8, a door beside each but the first opens when the one before is won; the golden key ends the world. The return sign leads back.", "Verdenshub: oppdragsskilt 1-8, døren ved hvert unntatt det første åpnes når det forrige er vunnet; gullnøkkelen avslutter verdenen. Returskiltet fører tilbake."},  // 345
    {"Faint: not made yet; a click makes it. The bin deletes (two clicks); Backups brings it back.", "Blek: ikke laget ennå; et klikk lager det. Søppelkassen sletter (to klikk); Backup henter det tilbake."},  // 346
    {"Import a ombrix", "Importer et ombrix"},  // 347
    {"No .ombrix file to import yet.", "Ingen .ombrix-fil å importere ennå."},  // 348
    {"Replace? Click again", "Erstatte? Klikk igjen"},  // 349
    {"Delete? Its bin again", "Slette? Søppelkassen igjen"},  // 350
    {"Delete all? Again", "Slette alt? Igjen"},  // 351
    {"Delete ombrix", "Slett ombrix"},  // 352
    {"Save", "Lagre"},  // 353
    {"Undo", "Angre"},  // 354
    {"Redo", "Gjør om"},  // 355
    {"Select 3D", "Velg 3D"},  // 356
    {"Remove", "Fjern"},  // 357
    {"Turn", "Snu"},  // 358
    {"Variant", "Variant"},  // 359
    {"Pick object", "Velg objekt"},  // 360
    {"Set end", "Sett slutt"},  // 361
    {"Next field", "Neste felt"},  // 362
    {"Value +", "Verdi +"},  // 363
    {"Value -", "Verdi -"},  // 364
    {"Delete obj", "Slett obj."},  // 365
    {"Copy box", "Kopier boks"},  // 366
    {"Paste", "Lim inn"},  // 367
    {"Turn copy", "Snu kopi"},  // 368
    {"Mirror", "Speil"},  // 369
    {"Box fill", "Fyll boks"},  // 370
    {"Keep", "Behold"},  // 371
    {"Reset XYZ", "Nullstill XYZ"},  // 372
    {"Stop", "Stopp"},  // 373
    {"Close tools", "Lukk verktøy"},  // 374
    {"Tools", "Verktøy"},  // 375
    {"Move", "Flytt"},  // 376
    {"Up", "Opp"},  // 377
    {"Down", "Ned"},  // 378
    {"Y: fly  A: click", "Y: fly  A: klikk"},  // 379
    {"Y: pointer  A: place  X: remove", "Y: peker  A: plasser  X: fjern"},  // 380
    {"PLACE", "PLASSER"},  // 381
    {"Not yet implemented.", "Ikke laget ennå."},  // 382
    {"{0} start X:{1} Y:{2} Z:{3}", "{0} start X:{1} Y:{2} Z:{3}"},  // 383
    {"Red selection X:{0} Y:{1} Z:{2}", "Rødt utvalg X:{0} Y:{1} Z:{2}"},  // 384
    {"{0} Mirvo: O turns, DEL removes", "{0} Mirvo: O snur, DEL fjerner"},  // 385
    {"NOT SAVED: the file on disk is unchanged", "IKKE LAGRET: filen på disken er uendret"},  // 386
    {"Selection {0} x {1} x {2}: PLACE fills, remove clears, Cancel clears selection", "Utvalg {0} x {1} x {2}: PLASSER fyller, fjern tømmer, Avbryt fjerner utvalget"},  // 387
    {"Click where it goes (its end). ESC or a click on it: it stays.", "Klikk der den skal (slutten). ESC eller klikk på den: den blir."},  // 388
    {"C again on the other corner: copied. ESC: cancel", "C igjen på det andre hjørnet: kopiert. ESC: avbryt"},  // 389
    {"F again on the other corner: filled. ESC: cancel", "F igjen på det andre hjørnet: fylt. ESC: avbryt"},  // 390
    {", turned {0}", ", snudd {0}"},  // 391
    {", mirrored", ", speilet"},  // 392
    {"PASTING {0}: a click stamps it at the red preview", "LIMER INN {0}: et klikk stempler den ved rød forhåndsvisning"},  // 393
    {"CTRL+click: keeps what is under its air  Q: turn  X: mirror  P/ESC: stop", "CTRL+klikk: beholder det som er under luften  Q: snu  X: speil  P/ESC: stopp"},  // 394
    {"Copied {0}. P: paste it", "Kopierte {0}. P: lim inn"},  // 395
    {"LEFT CLICK/PLACE: cyan preview   DEL/MIDDLE: remove red selection", "VENSTREKLIKK/PLASSER: cyan forhåndsvisning   DEL/MIDTKLIKK: fjern rødt utvalg"},  // 396
    {"Click the block just placed again: its next variant", "Klikk blokken du nettopp plasserte igjen: neste variant"},  // 397
    {"V: next variant of the aimed block   CTRL+click: no cycling", "V: neste variant av blokken du sikter på   CTRL+klikk: ingen veksling"},  // 398
    {"O: turn the aimed tile, model, object or decor", "O: snu flisen, modellen, objektet eller dekoren du sikter på"},  // 399
    {"Lift or creature: place it, then click where it goes", "Heis eller skapning: plasser den, og klikk så der den skal"},  // 400
    {"G: pick object/Mirvo start  T: object end  TAB +/-: values  DEL: remove", "G: velg objekt/Mirvo-start  T: objektslutt  TAB +/-: verdier  DEL: fjern"},  // 401
    {"F: box fill  ESC: cancel  U/R: undo/redo  ENTER: save", "F: fyll boks  ESC: avbryt  U/R: angre/gjør om  ENTER: lagre"},  // 402
    {"C C: copy a box (two corners)  P: paste it  Q: turn  X: mirror", "C C: kopier en boks (to hjørner)  P: lim inn  Q: snu  X: speil"},  // 403
    {"M: music  ARROWS: background  RMB: look  WASD: fly  CTRL: up  SHIFT/Z: down", "M: musikk  PILER: bakgrunn  HMK: se  WASD: fly  CTRL: opp  SHIFT/Z: ned"},  // 404
    {"SPACE/PLACE: place   SHIFT + NUMPAD: extend a 3D selection", "MELLOMROM/PLASSER: plasser   SHIFT + NUMPAD: utvid et 3D-utvalg"},  // 405
    {"NUMPAD: fixed coordinate  NUMPAD5: aim again  H: hide keys", "NUMPAD: fast koordinat  NUMPAD5: sikt på nytt  H: skjul taster"},  // 406
    {"H: keys", "H: taster"},  // 407
    {"Language", "Språk"},  // 408
};
const std::uint64_t kNorwegianTranslationCount = kTranslationRowCount;

}  // namespace OmbrixDravlin::Game
