#include "game/text/TranslationTables.h"

namespace OmbrixDravlin::Game {

constinit const TranslationRow kItalianTranslations[kTranslationRowCount] = {
    {"Import a demo: choose the file", "Importa una demo: scegli il file"},  // 0
    {"Save the recording", "Salva la registrazione"},  // 1
    {"Name it: Save keeps it in My recordings, Discard drops it.", "Dalle un nome: Salva la tiene in Le mie registrazioni, Scarta la elimina."},  // 2
    {"Discard", "Scarta"},  // 3
    {"Discard the recording? Press Discard again.", "Scartare la registrazione? Premi di nuovo Scarta."},  // 4
    {"The recording was discarded.", "La registrazione è stata scartata."},  // 5
    {"The recording could not be saved.", "Impossibile salvare la registrazione."},  // 6
    {"Saved in My recordings: {0}.", "Salvata in Le mie registrazioni: {0}."},  // 7
    {"Recordings are made in a mission with Pause > Record and kept in My recordings.", "Le registrazioni si fanno in missione con Pausa > Registra e restano in Le mie registrazioni."},  // 8
    {"A recording of an older version cannot be a menu demo.", "Una registrazione di una versione precedente non può essere una demo del menu."},  // 9
    {"Add file", "Aggiungi file"},  // 10
    {"Choose a recording first.", "Scegli prima una registrazione."},  // 11
    {"Delete", "Elimina"},  // 12
    {"Delete {0}? Press Delete again.", "Eliminare {0}? Premi di nuovo Elimina."},  // 13
    {"It is the file {0}.", "È il file {0}."},  // 14
    {"It played differently than it was recorded.", "La riproduzione è andata diversamente dalla registrazione."},  // 15
    {"Menu demo", "Demo del menu"},  // 16
    {"Menu demo: choose the position for {0}", "Demo del menu: scegli la posizione di {0}"},  // 17
    {"My recordings", "Le mie registrazioni"},  // 18
    {"My recordings, Export, Name or Original; record in a mission: Pause > Record.", "Le mie registrazioni, Esporta, Nomina o Originale; registra in missione: Pausa > Registra."},  // 19
    {"Recorded with an older version: it may play differently.", "Registrata con una versione precedente: può andare diversamente."},  // 20
    {"Rename", "Rinomina"},  // 21
    {"The recording could not be renamed. Use a name with a letter or digit.", "Impossibile rinominare la registrazione. Usa un nome con una lettera o una cifra."},  // 22
    {"older version: may play differently", "versione precedente: può andare diversamente"},  // 23
    {"Play", "Gioca"},  // 24
    {"Home", "Menu"},  // 25
    {"Back", "Indietro"},  // 26
    {"Restart", "Ricomincia"},  // 27
    {"Continue", "Continua"},  // 28
    {"Setup", "Impostazioni"},  // 29
    {"Sound effects", "Effetti sonori"},  // 30
    {"Jump button on the right", "Pulsante salto a destra"},  // 31
    {"Automatic zoom on action", "Zoom automatico sull'azione"},  // 32
    {"Accelerometer", "Accelerometro"},  // 33
    {"{0} :\nErase progress", "{0}:\nCancella i progressi"},  // 34
    {"Player {0}", "Giocatore {0}"},  // 35
    {"Main gates : {0}/12", "Porte principali: {0}/12"},  // 36
    {"Secondary gates : {0}/52", "Porte secondarie: {0}/52"},  // 37
    {"Mirvo : {0}", "Mirvo: {0}"},  // 38
    {" : {0} gate", ": {0} porta"},  // 39
    {" : {0} gates", ": {0} porte"},  // 40
    {"Ombrix", "Universo"},  // 41
    {"Help", "Aiuto"},  // 42
    {"Window", "Finestra"},  // 43
    {"Fullscreen", "Schermo intero"},  // 44
    {"Exit", "Esci"},  // 45
    {"Demo", "Demo"},  // 46
    {"Demos", "Demo"},  // 47
    {"3D World", "Mondo 3D"},  // 48
    {"Editor", "Editor"},  // 49
    {"Loading", "Caricamento"},  // 50
    {"Record", "Registra"},  // 51
    {"Original", "Originale"},  // 52
    {"Nickname", "Soprannome"},  // 53
    {"Music", "Musica"},  // 54
    {"Sensitivity", "Sensibilità"},  // 55
    {"3D terrain", "Terreno 3D"},  // 56
    {"3D effects\n{0}", "Effetti 3D\n{0}"},  // 57
    {"Off", "Disattivati"},  // 58
    {"Low", "Bassi"},  // 59
    {"Medium", "Medi"},  // 60
    {"High", "Alti"},  // 61
    {"Ultra", "Ultra"},  // 62
    {"Frame rate: {0} fps", "Frequenza fotogrammi: {0} fps"},  // 63
    {"Auto", "Auto"},  // 64
    {"Textures: {0}\n(next start)", "Texture: {0}\n(prossimo avvio)"},  // 65
    {"Fire", "Fuoco"},  // 66
    {"Thank you for playing Ombrix Dravlin!", "Grazie per aver giocato a Ombrix Dravlin!"},  // 67
    {"We hope Mirvo's ombrix was as much fun to play as to build.", "Speriamo che l'universo di Mirvo sia stato divertente da giocare quanto da costruire."},  // 68
    {"Made by the Ombrix Dravlin team.", "Realizzato dal team di Ombrix Dravlin."},  // 69
    {"A key, a click or a button closes the game.", "Un tasto, un clic o un pulsante chiude il gioco."},  // 70
    {"Ombrix Dravlin - Controls", "Ombrix Dravlin - Comandi"},  // 71
    {"KEYBOARD", "TASTIERA"},  // 72
    {"GAMEPAD", "GAMEPAD"},  // 73
    {"MOUSE", "MOUSE"},  // 74
    {"W / Up: walk forward", "W / Su: cammina avanti"},  // 75
    {"A D / Left Right: turn", "A D / Sinistra Destra: gira"},  // 76
    {"S / Down: turn around, then walk", "S / Giù: girati, poi cammina"},  // 77
    {"Left Ctrl: jump / helicopter up", "Ctrl sinistro: salta / elicottero su"},  // 78
    {"Space: action / enter / leave", "Spazio: azione / entra / esci"},  // 79
    {"F: vehicle glue; Ctrl: tank glue", "F: colla del veicolo; Ctrl: colla del carro armato"},  // 80
    {"X / Right Ctrl: back up", "X / Ctrl destro: indietro"},  // 81
    {"Left Shift: crouch / dive", "Maiusc sinistro: accovacciati / tuffati"},  // 82
    {"Crouch + S / Down: pull crate", "Accovacciato + S / Giù: tira la cassa"},  // 83
    {"Right Shift: look / helicopter up", "Maiusc destro: guarda / elicottero su"},  // 84
    {"Esc: pause / continue", "Esc: pausa / continua"},  // 85
    {"Enter: Play / Continue", "Invio: Gioca / Continua"},  // 86
    {"F1: show / hide this help", "F1: mostra / nascondi questo aiuto"},  // 87
    {"F3: first / third person", "F3: prima / terza persona"},  // 88
    {"F11: full screen", "F11: schermo intero"},  // 89
    {"F5 / F4 / F6: speed 1x / 1.5x / 2x", "F5 / F4 / F6: velocità 1x / 1,5x / 2x"},  // 90
    {"Tab: slow / normal speed", "Tab: velocità lenta / normale"},  // 91
    {"F12: cheat menu", "F12: menu trucchi"},  // 92
    {"F7 / F8: faster (quick cheat)", "F7 / F8: più veloce (trucco rapido)"},  // 93
    {"Left stick / D-pad: walk, turn", "Levetta sinistra / croce: cammina, gira"},  // 94
    {"Down: turn around, then walk", "Giù: girati, poi cammina"},  // 95
    {"A: jump / helicopter up", "A: salta / elicottero su"},  // 96
    {"A: Play / Continue in menus", "A: Gioca / Continua nei menu"},  // 97
    {"B / X: action / enter / leave", "B / X: azione / entra / esci"},  // 98
    {"LT (1 s): cheat keyboard", "LT (1 s): tastiera trucchi"},  // 99
    {"RT: vehicle glue shot / drop", "RT: colpo di colla del veicolo / lascia"},  // 100
    {"RB: back up", "RB: indietro"},  // 101
    {"LB: crouch / dive", "LB: accovacciati / tuffati"},  // 102
    {"LB + Down: pull crate", "LB + Giù: tira la cassa"},  // 103
    {"Y: look up", "Y: guarda in alto"},  // 104
    {"Start / Back: pause / continue", "Start / Back: pausa / continua"},  // 105
    {"Left click: menu buttons", "Clic sinistro: pulsanti dei menu"},  // 106
    {"Hold left + drag: look around", "Tieni sinistro + trascina: guardati intorno"},  // 107
    {"Walking returns the camera", "Camminare riporta la telecamera"},  // 108
    {"Touch Fire: tank / helicopter glue", "Tocca Fuoco: colla del carro / dell'elicottero"},  // 109
    {"Touch controls: touch screens only", "Comandi touch: solo schermi touch"},  // 110
    {"Type help: cheats explained", "Scrivi help: trucchi spiegati"},  // 111
    {"Cheats disabled", "Trucchi disattivati"},  // 112
    {"[Close]", "[Chiudi]"},  // 113
    {"Game paused - F1 or Esc to close", "Gioco in pausa - F1 o Esc per chiudere"},  // 114
    {"Name: {0}", "Nome: {0}"},  // 115
    {"Delete it? Click its bin again.", "Eliminarla? Clicca di nuovo sul suo cestino."},  // 116
    {"Export", "Esporta"},  // 117
    {"Import", "Importa"},  // 118
    {"Name", "Nomina"},  // 119
    {"Shift", "Maiusc"},  // 120
    {"Del", "Canc"},  // 121
    {"Space", "Spazio"},  // 122
    {"Cancel", "Annulla"},  // 123
    {"Version {0}", "Versione {0}"},  // 124
    {"Message", "Messaggio"},  // 125
    {"Sure?", "Sicuro?"},  // 126
    {"REC", "REC"},  // 127
    {"Nickname:  {0}", "Soprannome:  {0}"},  // 128
    {"Shown in the menu and in the network game. Empty: {0}.", "Mostrato nel menu e nella partita in rete. Vuoto: {0}."},  // 129
    {"OK or Enter keeps it, Cancel or Escape leaves it as it was.", "OK o Invio lo tiene, Annulla o Esc lo lascia com'era."},  // 130
    {"{0}'s nickname", "Soprannome di {0}"},  // 131
    {"Watching {0}  ({1} life)", "Stai guardando {0}  ({1} vita)"},  // 132
    {"Watching {0}  ({1} lives)", "Stai guardando {0}  ({1} vite)"},  // 133
    {"Left / right: another player.  Space: the results.", "Sinistra / destra: un altro giocatore.  Spazio: i risultati."},  // 134
    {"The others play on: time left {0} (the host waits for the end).", "Gli altri continuano: tempo rimasto {0} (l'host aspetta la fine)."},  // 135
    {"Not created: {0}", "Non creato: {0}"},  // 136
    {"Mission {0}: the world as shipped again.", "Missione {0}: di nuovo il mondo originale."},  // 137
    {"Mission {0}: the world as shipped from the next start.", "Missione {0}: il mondo originale dal prossimo avvio."},  // 138
    {"Recorded", "Registrata"},  // 139
    {"Shipped", "Originale"},  // 140
    {"Empty", "Vuota"},  // 141
    {"Ombrix {0}", "Universo {0}"},  // 142
    {"Mission {0}", "Missione {0}"},  // 143
    {"(unplayable)", "(non giocabile)"},  // 144
    {"Click a position to export its demo.", "Clicca una posizione per esportarne la demo."},  // 145
    {"Click a recorded position to name its demo.", "Clicca una posizione registrata per dare un nome alla sua demo."},  // 146
    {"Position {0} plays its shipped demo again.", "La posizione {0} riproduce di nuovo la sua demo originale."},  // 147
    {"Type its name or use the keys: OK keeps it, Cancel leaves it.", "Scrivi il nome o usa i tasti: OK lo tiene, Annulla lo lascia."},  // 148
    {"Position {0}: a name needs a letter or a digit; it was left as it was.", "Posizione {0}: un nome richiede una lettera o una cifra; è rimasto com'era."},  // 149
    {"Position {0} is named {1}.", "La posizione {0} si chiama {1}."},  // 150
    {"Position {0} could not be named.", "Impossibile dare un nome alla posizione {0}."},  // 151
    {"Name the demo in position {0}", "Dai un nome alla demo nella posizione {0}"},  // 152
    {"Name a demo: choose its position", "Nomina una demo: scegli la sua posizione"},  // 153
    {"Export a demo: choose its position", "Esporta una demo: scegli la sua posizione"},  // 154
    {"The demo positions", "Le posizioni delle demo"},  // 155
    {"Record a demo: choose its position", "Registra una demo: scegli la sua posizione"},  // 156
    {"Put .odemo files in {0}/ to import them.", "Metti i file .odemo in {0}/ per importarli."},  // 157
    {"ombrix {0}, {1} s", "universo {0}, {1} s"},  // 158
    {"mission {0}, {1} s", "missione {0}, {1} s"},  // 159
    {"Choose a .odemo file: it is listed here.", "Scegli un file .odemo: compare in questo elenco."},  // 160
    {"Position {0} has no recording of yours to name.", "La posizione {0} non ha una tua registrazione da nominare."},  // 161
    {"The recording in position {0} cannot be read.", "La registrazione nella posizione {0} non si può leggere."},  // 162
    {"Position {0} has no demo to export.", "La posizione {0} non ha una demo da esportare."},  // 163
    {"Demo {0} exported: downloaded as {1}.", "Demo {0} esportata: scaricata come {1}."},  // 164
    {"Demo {0} exported to {1}.", "Demo {0} esportata in {1}."},  // 165
    {"{0} cannot be imported: {1}.", "Impossibile importare {0}: {1}."},  // 166
    {"Position {0} plays {1} now.", "La posizione {0} ora riproduce {1}."},  // 167
    {"The demo could not be recorded.", "Impossibile registrare la demo."},  // 168
    {"missing", "mancante"},  // 169
    {"damaged or not a demo", "danneggiato o non è una demo"},  // 170
    {"another demo format", "un altro formato di demo"},  // 171
    {"recorded with another simulation revision", "registrato con un'altra revisione della simulazione"},  // 172
    {"its world is missing", "il suo mondo manca"},  // 173
    {"plays from its own world copy", "gioca dalla propria copia del mondo"},  // 174
    {"its world has changed", "il suo mondo è cambiato"},  // 175
    {"unknown", "sconosciuto"},  // 176
    {"Multiplayer", "Multigiocatore"},  // 177
    {"Yellow", "Giallo"},  // 178
    {"Orange", "Arancione"},  // 179
    {"Blue", "Blu"},  // 180
    {"Green", "Verde"},  // 181
    {"Available games on the network :", "Partite disponibili in rete:"},  // 182
    {"Join selected game", "Unisciti alla partita scelta"},  // 183
    {"New game", "Nuova partita"},  // 184
    {"Update list", "Aggiorna elenco"},  // 185
    {"Player list :", "Elenco giocatori:"},  // 186
    {"Chat zone :", "Zona chat:"},  // 187
    {"Send message", "Invia messaggio"},  // 188
    {"Ready ?", "Pronto?"},  // 189
    {"Congratulations, you won, you're the only survivor!", "Complimenti, hai vinto, sei l'unico sopravvissuto!"},  // 190
    {"<<<<    P A U S E    >>>>", "<<<<    P A U S A    >>>>"},  // 191
    {"Time is up !", "Tempo scaduto!"},  // 192
    {"Time is up ! You won: the most lives left.", "Tempo scaduto! Hai vinto: ti restano più vite."},  // 193
    {"Time is up ! You share the first place.", "Tempo scaduto! Condividi il primo posto."},  // 194
    {"Server: none", "Server: nessuno"},  // 195
    {"Host address: none", "Indirizzo host: nessuno"},  // 196
    {"Mission #{0}", "Missione n. {0}"},  // 197
    {"{0} has left the game ...", "{0} ha lasciato la partita ..."},  // 198
    {"{0} has been just knocked out ...", "{0} è appena stato eliminato ..."},  // 199
    {"{0} has no life left !", "A {0} non resta nessuna vita!"},  // 200
    {"{0} has only one more life left !", "A {0} resta solo una vita!"},  // 201
    {"{0} has {1} lives left !", "A {0} restano {1} vite!"},  // 202
    {"{0} got {1} !", "{0} ha preso {1}!"},  // 203
    {"You got {0} !", "Hai preso {0}!"},  // 204
    {"{0} got you !", "{0} ti ha preso!"},  // 205
    {"My world {0}", "Il mio mondo {0}"},  // 206
    {"This version has no network game.", "Questa versione non ha il gioco in rete."},  // 207
    {"No multiplayer world is installed.", "Nessun mondo multigiocatore installato."},  // 208
    {"Not a server: {0} ({1}).", "Non è un server: {0} ({1})."},  // 209
    {"Say:  {0}", "Di':  {0}"},  // 210
    {"Time left {0}", "Tempo rimasto {0}"},  // 211
    {"the host does not answer", "l'host non risponde"},  // 212
    {"The game did not take us (full, or another version).", "La partita non ci ha accettati (piena o altra versione)."},  // 213
    {"The network game ended: {0}.", "La partita in rete è finita: {0}."},  // 214
    {"Server:  {0}", "Server:  {0}"},  // 215
    {"The gamer services server for internet games: its name or address, :port if not 47831.", "Il server dei servizi di gioco per le partite su internet: nome o indirizzo, :porta se non è 47831."},  // 216
    {"Empty: none. OK keeps it; the game uses it from its next start.", "Vuoto: nessuno. OK lo tiene; il gioco lo usa dal prossimo avvio."},  // 217
    {"Host address:  {0}", "Indirizzo host:  {0}"},  // 218
    {"Its IP address or name (192.168.1.20, a ZeroTier address, a router's address).", "Il suo indirizzo IP o nome (192.168.1.20, un indirizzo ZeroTier, l'indirizzo di un router)."},  // 219
    {"Empty: the local network only. OK keeps it.", "Vuoto: solo la rete locale. OK lo tiene."},  // 220
    {"You play as {0}.", "Giochi come {0}."},  // 221
    {"Signing in as {0} ...", "Accesso come {0} ..."},  // 222
    {"Server: {0}", "Server: {0}"},  // 223
    {"Sign in at the server", "Accedi al server"},  // 224
    {"Internet games (local: here)", "Partite su internet (locali: qui)"},  // 225
    {"Local games (internet: here)", "Partite locali (internet: qui)"},  // 226
    {"Host address: {0}", "Indirizzo host: {0}"},  // 227
    {"Available games on the internet :", "Partite disponibili su internet:"},  // 228
    {"No game found yet. Make a new one, or wait for one.", "Ancora nessuna partita. Creane una nuova o aspettane una."},  // 229
    {"World: {0}", "Mondo: {0}"},  // 230
    {"Receiving the host's world ... {0} %", "Ricezione del mondo dell'host ... {0} %"},  // 231
    {"  (host)", "  (host)"},  // 232
    {"  (you)", "  (tu)"},  // 233
    {"playing", "in gioco"},  // 234
    {"Ready", "Pronto"},  // 235
    {"1st", "1°"},  // 236
    {"2nd", "2°"},  // 237
    {"3rd", "3°"},  // 238
    {"4th", "4°"},  // 239
    {"Lives: {0}", "Vite: {0}"},  // 240
    {"Time limit: none", "Limite di tempo: nessuno"},  // 241
    {"Time limit: {0} min", "Limite di tempo: {0} min"},  // 242
    {"Waiting for the host ...", "In attesa dell'host ..."},  // 243
    {"Start when every player is ready (two at least).", "Avvia quando tutti i giocatori sono pronti (almeno due)."},  // 244
    {"Colour", "Colore"},  // 245
    {"Start", "Avvia"},  // 246
    {"Leave", "Esci"},  // 247
    {"Not an address: {0} ({1}).", "Non è un indirizzo: {0} ({1})."},  // 248
    {"Games are searched on the local network.", "Le partite si cercano nella rete locale."},  // 249
    {"Games are searched at {0} too.", "Le partite si cercano anche su {0}."},  // 250
    {"Games on the internet, through the server.", "Partite su internet, tramite il server."},  // 251
    {"Games on the local network.", "Partite nella rete locale."},  // 252
    {"Could not join that game.", "Impossibile unirsi a quella partita."},  // 253
    {"The world {0} could not be started.", "Impossibile avviare il mondo {0}."},  // 254
    {"Mission #{0} could not be started.", "Impossibile avviare la missione n. {0}."},  // 255
    {"Back in the match !", "Di nuovo in partita!"},  // 256
    {"{0} kill, ", "{0} eliminazione, "},  // 257
    {"{0} kills, ", "{0} eliminazioni, "},  // 258
    {"{0} death", "{0} morte"},  // 259
    {"{0} deaths", "{0} morti"},  // 260
    {"{0} could not be read.", "Impossibile leggere {0}."},  // 261
    {"{0} is back !", "{0} è tornato!"},  // 262
    {"No server: the local network only (from the next start).", "Nessun server: solo la rete locale (dal prossimo avvio)."},  // 263
    {"The server {0} is used from the game's next start.", "Il server {0} si userà dal prossimo avvio del gioco."},  // 264
    {"the host left", "l'host se n'è andato"},  // 265
    {"removed by the host", "rimosso dall'host"},  // 266
    {"signed out", "disconnesso"},  // 267
    {"the connection was lost", "connessione persa"},  // 268
    {"the network could not start: {0}", "impossibile avviare la rete: {0}"},  // 269
    {"no sign-in: {0}", "nessun accesso: {0}"},  // 270
    {"no search: {0}", "nessuna ricerca: {0}"},  // 271
    {"search failed: {0}", "ricerca fallita: {0}"},  // 272
    {"the game could not be created: {0}", "impossibile creare la partita: {0}"},  // 273
    {"could not join: {0}", "impossibile unirsi: {0}"},  // 274
    {"this build has no network game", "questa versione non ha il gioco in rete"},  // 275
    {"Main hub", "Hub principale"},  // 276
    {"Bonus world", "Mondo bonus"},  // 277
    {"World {0}", "Mondo {0}"},  // 278
    {"World {0}, mission {1}", "Mondo {0}, missione {1}"},  // 279
    {"World {0} could not be exported.", "Impossibile esportare il mondo {0}."},  // 280
    {"Slot {0} has no world.", "Lo slot {0} non ha un mondo."},  // 281
    {"World {0} exported: downloaded as {1}.", "Mondo {0} esportato: scaricato come {1}."},  // 282
    {"World {0} exported to {1}.", "Mondo {0} esportato in {1}."},  // 283
    {"World {0} has no backup.", "Il mondo {0} non ha un backup."},  // 284
    {"World {0} is back as it was.", "Il mondo {0} è tornato com'era."},  // 285
    {"World {0}: backup restored. Again: an older one.", "Mondo {0}: backup ripristinato. Ancora: uno più vecchio."},  // 286
    {"Imported: on the right; a click copies it into a slot.", "Importati: a destra; un clic lo copia in uno slot."},  // 287
    {"Click a world to bring back its backup.", "Clicca un mondo per ripristinarne il backup."},  // 288
    {"Click a world to export it.", "Clicca un mondo per esportarlo."},  // 289
    {"Choose a .vwr file: it is listed on the right.", "Scegli un file .vwr: compare a destra."},  // 290
    {"Put .vwr files in {0}/: they are listed on the right.", "Metti i file .vwr in {0}/: compaiono a destra."},  // 291
    {"World {0} deleted (Backups brings it back).", "Mondo {0} eliminato (Backup lo riporta indietro)."},  // 292
    {"3D World Editor - Player {0}", "Editor di mondi 3D - Giocatore {0}"},  // 293
    {"New world", "Nuovo mondo"},  // 294
    {"Delete?", "Eliminare?"},  // 295
    {"Restore", "Ripristina"},  // 296
    {"No backup", "Nessun backup"},  // 297
    {"Backups", "Backup"},  // 298
    {"Other worlds", "Altri mondi"},  // 299
    {"(no free slot)", "(nessuno slot libero)"},  // 300
    {"(click: copy to a slot)", "(clic: copia in uno slot)"},  // 301
    {"Delete {0}? Click its bin again.", "Eliminare {0}? Clicca di nuovo sul suo cestino."},  // 302
    {"{0} could not be deleted.", "Impossibile eliminare {0}."},  // 303
    {"{0} deleted.", "{0} eliminato."},  // 304
    {"Type its name or use the keys: OK keeps it, Cancel leaves it as it was.", "Scrivi il nome o usa i tasti: OK lo tiene, Annulla lo lascia com'era."},  // 305
    {"The ombrix has no name now.", "L'universo ora non ha nome."},  // 306
    {"Named {0}.", "Chiamato {0}."},  // 307
    {"The name could not be kept.", "Impossibile tenere il nome."},  // 308
    {"Nothing to export: the ombrix has no place yet.", "Niente da esportare: l'universo non ha ancora luoghi."},  // 309
    {" ({0} demo with it)", " (con {0} demo)"},  // 310
    {" ({0} demos with it)", " (con {0} demo)"},  // 311
    {"Ombrix exported: downloaded as {0}{1}.", "Universo esportato: scaricato come {0}{1}."},  // 312
    {"Ombrix exported to {0}{1}.", "Universo esportato in {0}{1}."},  // 313
    {"Choose a .ombrix file: it is listed on the right.", "Scegli un file .ombrix: compare a destra."},  // 314
    {"Put .ombrix files in {0}/: they are listed on the right.", "Metti i file .ombrix in {0}/: compaiono a destra."},  // 315
    {"{0} has no backup.", "{0} non ha un backup."},  // 316
    {"{0} is back.", "{0} è tornato."},  // 317
    {"{0} is back as it was.", "{0} è tornato com'era."},  // 318
    {"{0}: backup restored. Again: an older one.", "{0}: backup ripristinato. Ancora: uno più vecchio."},  // 319
    {"The file is listed on the right: two clicks make it this ombrix.", "Il file compare a destra: due clic lo rendono questo universo."},  // 320
    {"The ombrix has no place to delete.", "L'universo non ha luoghi da eliminare."},  // 321
    {"Delete the whole ombrix? Click again (Import brings it back).", "Eliminare tutto l'universo? Clicca di nuovo (Importa lo riporta indietro)."},  // 322
    {"The ombrix could not be kept first: nothing was deleted.", "Impossibile conservare prima l'universo: non è stato eliminato nulla."},  // 323
    {"Ombrix deleted, kept as {0} (Import brings it back).", "Universo eliminato, conservato come {0} (Importa lo riporta indietro)."},  // 324
    {"Click a place to bring back its backup.", "Clicca un luogo per ripristinarne il backup."},  // 325
    {"Replace this ombrix with {0}? Click it again.", "Sostituire questo universo con {0}? Clicca di nuovo."},  // 326
    {"{0} is not a ombrix this game can read.", "{0} non è un universo che questo gioco sa leggere."},  // 327
    {"{0} place", "{0} luogo"},  // 328
    {"{0} places", "{0} luoghi"},  // 329
    {"{0}: {1} imported (Backups brings back the old ones).", "{0}: {1} importato (Backup riporta indietro i vecchi)."},  // 330
    {"{0}: {1} and {2} (Pause > Record > Import) imported.", "{0}: {1} e {2} (Pausa > Registra > Importa) importati."},  // 331
    {"{0} demo", "{0} demo"},  // 332
    {"{0} demos", "{0} demo"},  // 333
    {"{0} deleted (Backups brings it back).", "{0} eliminato (Backup lo riporta indietro)."},  // 334
    {" - Player {0}", " - Giocatore {0}"},  // 335
    {"(click: name it)", "(clic: dagli un nome)"},  // 336
    {"New", "Nuovo"},  // 337
    {"Hub", "Hub"},  // 338
    {"Bonus", "Bonus"},  // 339
    {"Hub {0}", "Hub {0}"},  // 340
    {"Worlds (a click selects one)", "Mondi (un clic ne sceglie uno)"},  // 341
    {"World {0}: its hub and missions", "Mondo {0}: il suo hub e le sue missioni"},  // 342
    {"Your own ombrix, played from the main menu's Ombrix button.", "Il tuo universo, giocato dal pulsante Universo del menu principale."},  // 343
    {"Main hub: world signs 1-14 lead to the worlds.", "Hub principale: i cartelli 1-14 portano ai mondi."},  // 344
    {"World hub: mission signs 1-8, a door beside each but the first opens when the one before is won; the golden key ends the world. The return sign leads back.", "Hub del mondo: cartelli missione 1-8, accanto a ciascuno una porta che, tranne la prima, si apre quando la precedente è vinta; la chiave d'oro finisce il mondo. Il cartello di ritorno riporta indietro."},  // 345
    {"Faint: not made yet; a click makes it. The bin deletes (two clicks); Backups brings it back.", "Sbiadito: non ancora creato; un clic lo crea. Il cestino elimina (due clic); Backup lo riporta indietro."},  // 346
    {"Import a ombrix", "Importa un universo"},  // 347
    {"No .ombrix file to import yet.", "Ancora nessun file .ombrix da importare."},  // 348
    {"Replace? Click again", "Sostituire? Clicca ancora"},  // 349
    {"Delete? Its bin again", "Eliminare? Ancora il cestino"},  // 350
    {"Delete all? Again", "Eliminare tutto? Ancora"},  // 351
    {"Delete ombrix", "Elimina universo"},  // 352
    {"Save", "Salva"},  // 353
    {"Undo", "Annulla azione"},  // 354
    {"Redo", "Ripeti"},  // 355
    {"Select 3D", "Selezione 3D"},  // 356
    {"Remove", "Rimuovi"},  // 357
    {"Turn", "Ruota"},  // 358
    {"Variant", "Variante"},  // 359
    {"Pick object", "Scegli oggetto"},  // 360
    {"Set end", "Imposta fine"},  // 361
    {"Next field", "Campo successivo"},  // 362
    {"Value +", "Valore +"},  // 363
    {"Value -", "Valore -"},  // 364
    {"Delete obj", "Canc. oggetto"},  // 365
    {"Copy box", "Copia area"},  // 366
    {"Paste", "Incolla"},  // 367
    {"Turn copy", "Ruota copia"},  // 368
    {"Mirror", "Specchia"},  // 369
    {"Box fill", "Riempi area"},  // 370
    {"Keep", "Mantieni"},  // 371
    {"Reset XYZ", "Azzera XYZ"},  // 372
    {"Stop", "Stop"},  // 373
    {"Close tools", "Chiudi strumenti"},  // 374
    {"Tools", "Strumenti"},  // 375
    {"Move", "Sposta"},  // 376
    {"Up", "Su"},  // 377
    {"Down", "Giù"},  // 378
    {"Y: fly  A: click", "Y: vola  A: clic"},  // 379
    {"Y: pointer  A: place  X: remove", "Y: puntatore  A: metti  X: rimuovi"},  // 380
    {"PLACE", "METTI"},  // 381
    {"Not yet implemented.", "Non ancora implementato."},  // 382
    {"{0} start X:{1} Y:{2} Z:{3}", "Partenza {0} X:{1} Y:{2} Z:{3}"},  // 383
    {"Red selection X:{0} Y:{1} Z:{2}", "Selezione rossa X:{0} Y:{1} Z:{2}"},  // 384
    {"{0} Mirvo: O turns, DEL removes", "Mirvo {0}: O ruota, CANC rimuove"},  // 385
    {"NOT SAVED: the file on disk is unchanged", "NON SALVATO: il file sul disco non è cambiato"},  // 386
    {"Selection {0} x {1} x {2}: PLACE fills, remove clears, Cancel clears selection", "Selezione {0} x {1} x {2}: METTI riempie, rimuovi svuota, Annulla toglie la selezione"},  // 387
    {"Click where it goes (its end). ESC or a click on it: it stays.", "Clicca dove va (la sua fine). ESC o un clic su di esso: resta."},  // 388
    {"C again on the other corner: copied. ESC: cancel", "C di nuovo sul secondo angolo: copiato. ESC: annulla"},  // 389
    {"F again on the other corner: filled. ESC: cancel", "F di nuovo sul secondo angolo: riempito. ESC: annulla"},  // 390
    {", turned {0}", ", ruotato {0}"},  // 391
    {", mirrored", ", specchiato"},  // 392
    {"PASTING {0}: a click stamps it at the red preview", "INCOLLO {0}: un clic lo stampa sull'anteprima rossa"},  // 393
    {"CTRL+click: keeps what is under its air  Q: turn  X: mirror  P/ESC: stop", "CTRL+clic: tiene ciò che è sotto la sua aria  Q: ruota  X: specchia  P/ESC: stop"},  // 394
    {"Copied {0}. P: paste it", "Copiato {0}. P: incollalo"},  // 395
    {"LEFT CLICK/PLACE: cyan preview   DEL/MIDDLE: remove red selection", "CLIC SINISTRO/METTI: anteprima ciano   CANC/CENTRALE: rimuovi la selezione rossa"},  // 396
    {"Click the block just placed again: its next variant", "Clicca di nuovo il blocco appena messo: la sua variante successiva"},  // 397
    {"V: next variant of the aimed block   CTRL+click: no cycling", "V: variante successiva del blocco mirato   CTRL+clic: senza ciclo"},  // 398
    {"O: turn the aimed tile, model, object or decor", "O: ruota la tessera, il modello, l'oggetto o la decorazione mirata"},  // 399
    {"Lift or creature: place it, then click where it goes", "Ascensore o creatura: mettilo, poi clicca dove va"},  // 400
    {"G: pick object/Mirvo start  T: object end  TAB +/-: values  DEL: remove", "G: scegli oggetto/partenza di Mirvo  T: fine oggetto  TAB +/-: valori  CANC: rimuovi"},  // 401
    {"F: box fill  ESC: cancel  U/R: undo/redo  ENTER: save", "F: riempi area  ESC: annulla  U/R: annulla/ripeti  INVIO: salva"},  // 402
    {"C C: copy a box (two corners)  P: paste it  Q: turn  X: mirror", "C C: copia un'area (due angoli)  P: incollala  Q: ruota  X: specchia"},  // 403
    {"M: music  ARROWS: background  RMB: look  WASD: fly  CTRL: up  SHIFT/Z: down", "M: musica  FRECCE: sfondo  TDM: guarda  WASD: vola  CTRL: su  SHIFT/Z: giù"},  // 404
    {"SPACE/PLACE: place   SHIFT + NUMPAD: extend a 3D selection", "SPAZIO/METTI: metti   SHIFT + TASTIERINO: estendi una selezione 3D"},  // 405
    {"NUMPAD: fixed coordinate  NUMPAD5: aim again  H: hide keys", "TASTIERINO: coordinata fissa  TASTIERINO 5: mira di nuovo  H: nascondi tasti"},  // 406
    {"H: keys", "H: tasti"},  // 407
    {"Language", "Lingua"},  // 408
};
const std::uint64_t kItalianTranslationCount = kTranslationRowCount;

}  // namespace OmbrixDravlin::Game
