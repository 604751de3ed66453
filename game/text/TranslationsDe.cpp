#include "game/text/TranslationTables.h"

namespace OmbrixDravlin::Game {

constinit const TranslationRow kGermanTranslations[kTranslationRowCount] = {
    {"Import a demo: choose the file", "Demo importieren: wähle die Datei"},  // 0
    {"Save the recording", "Aufnahme speichern"},  // 1
    {"Name it: Save keeps it in My recordings, Discard drops it.", "Benenne sie: Speichern behält sie in Meine Aufnahmen, Verwerfen löscht sie."},  // 2
    {"Discard", "Verwerfen"},  // 3
    {"Discard the recording? Press Discard again.", "Aufnahme verwerfen? Drücke noch einmal Verwerfen."},  // 4
    {"The recording was discarded.", "Die Aufnahme wurde verworfen."},  // 5
    {"The recording could not be saved.", "Die Aufnahme konnte nicht gespeichert werden."},  // 6
    {"Saved in My recordings: {0}.", "In Meine Aufnahmen gespeichert: {0}."},  // 7
    {"Recordings are made in a mission with Pause > Record and kept in My recordings.", "Aufnahmen entstehen in einer Mission mit Pause > Aufnehmen und bleiben in Meine Aufnahmen."},  // 8
    {"A recording of an older version cannot be a menu demo.", "Eine Aufnahme einer älteren Version kann keine Menü-Demo sein."},  // 9
    {"Add file", "Datei hinzufügen"},  // 10
    {"Choose a recording first.", "Wähle zuerst eine Aufnahme."},  // 11
    {"Delete", "Löschen"},  // 12
    {"Delete {0}? Press Delete again.", "{0} löschen? Drücke noch einmal Löschen."},  // 13
    {"It is the file {0}.", "Es ist die Datei {0}."},  // 14
    {"It played differently than it was recorded.", "Sie lief anders ab als aufgenommen."},  // 15
    {"Menu demo", "Menü-Demo"},  // 16
    {"Menu demo: choose the position for {0}", "Menü-Demo: wähle die Position für {0}"},  // 17
    {"My recordings", "Meine Aufnahmen"},  // 18
    {"My recordings, Export, Name or Original; record in a mission: Pause > Record.", "Meine Aufnahmen, Exportieren, Benennen oder Original; aufnehmen in einer Mission: Pause > Aufnehmen."},  // 19
    {"Recorded with an older version: it may play differently.", "Mit einer älteren Version aufgenommen: läuft vielleicht anders ab."},  // 20
    {"Rename", "Umbenennen"},  // 21
    {"The recording could not be renamed. Use a name with a letter or digit.", "Die Aufnahme konnte nicht umbenannt werden. Nimm einen Namen mit Buchstabe oder Ziffer."},  // 22
    {"older version: may play differently", "ältere Version: läuft vielleicht anders ab"},  // 23
    {"Play", "Spielen"},  // 24
    {"Home", "Menü"},  // 25
    {"Back", "Zurück"},  // 26
    {"Restart", "Neustart"},  // 27
    {"Continue", "Weiter"},  // 28
    {"Setup", "Einstellungen"},  // 29
    {"Sound effects", "Soundeffekte"},  // 30
    {"Jump button on the right", "Sprungknopf rechts"},  // 31
    {"Automatic zoom on action", "Automatischer Zoom bei Aktion"},  // 32
    {"Accelerometer", "Beschleunigungssensor"},  // 33
    {"{0} :\nErase progress", "{0}:\nFortschritt löschen"},  // 34
    {"Player {0}", "Spieler {0}"},  // 35
    {"Main gates : {0}/12", "Haupttore: {0}/12"},  // 36
    {"Secondary gates : {0}/52", "Nebentore: {0}/52"},  // 37
    {"Mirvo : {0}", "Mirvo: {0}"},  // 38
    {" : {0} gate", ": {0} Tor"},  // 39
    {" : {0} gates", ": {0} Tore"},  // 40
    {"Ombrix", "Universum"},  // 41
    {"Help", "Hilfe"},  // 42
    {"Window", "Fenster"},  // 43
    {"Fullscreen", "Vollbild"},  // 44
    {"Exit", "Beenden"},  // 45
    {"Demo", "Demo"},  // 46
    {"Demos", "Demos"},  // 47
    {"3D World", "3D-Welt"},  // 48
    {"Editor", "Editor"},  // 49
    {"Loading", "Wird geladen"},  // 50
    {"Record", "Aufnehmen"},  // 51
    {"Original", "Original"},  // 52
    {"Nickname", "Spitzname"},  // 53
    {"Music", "Musik"},  // 54
    {"Sensitivity", "Empfindlichkeit"},  // 55
    {"3D terrain", "3D-Gelände"},  // 56
    {"3D effects\n{0}", "3D-Effekte\n{0}"},  // 57
    {"Off", "Aus"},  // 58
    {"Low", "Niedrig"},  // 59
    {"Medium", "Mittel"},  // 60
    {"High", "Hoch"},  // 61
    {"Ultra", "Ultra"},  // 62
    {"Frame rate: {0} fps", "Bildrate: {0} fps"},  // 63
    {"Auto", "Auto"},  // 64
    {"Textures: {0}\n(next start)", "Texturen: {0}\n(nächster Start)"},  // 65
    {"Fire", "Feuer"},  // 66
    {"Thank you for playing Ombrix Dravlin!", "Danke, dass du Ombrix Dravlin gespielt hast!"},  // 67
    {"We hope Mirvo's ombrix was as much fun to play as to build.", "Wir hoffen, das Universum von Mirvo hat beim Spielen so viel Spass gemacht wie uns beim Bauen."},  // 68
    {"Made by the Ombrix Dravlin team.", "Gemacht vom Team von Ombrix Dravlin."},  // 69
    {"A key, a click or a button closes the game.", "Eine Taste, ein Klick oder ein Knopf schliesst das Spiel."},  // 70
    {"Ombrix Dravlin - Controls", "Ombrix Dravlin - Steuerung"},  // 71
    {"KEYBOARD", "TASTATUR"},  // 72
    {"GAMEPAD", "GAMEPAD"},  // 73
    {"MOUSE", "MAUS"},  // 74
    {"W / Up: walk forward", "W / Hoch: vorwärts gehen"},  // 75
    {"A D / Left Right: turn", "A D / Links Rechts: drehen"},  // 76
    {"S / Down: turn around, then walk", "S / Runter: umdrehen, dann gehen"},  // 77
    {"Left Ctrl: jump / helicopter up", "Strg links: springen / Hubschrauber hoch"},  // 78
    {"Space: action / enter / leave", "Leertaste: Aktion / einsteigen / aussteigen"},  // 79
    {"F: vehicle glue; Ctrl: tank glue", "F: Fahrzeugkleber; Strg: Panzerkleber"},  // 80
    {"X / Right Ctrl: back up", "X / Strg rechts: rückwärts"},  // 81
    {"Left Shift: crouch / dive", "Umschalt links: ducken / tauchen"},  // 82
    {"Crouch + S / Down: pull crate", "Ducken + S / Runter: Kiste ziehen"},  // 83
    {"Right Shift: look / helicopter up", "Umschalt rechts: schauen / Hubschrauber hoch"},  // 84
    {"Esc: pause / continue", "Esc: Pause / weiter"},  // 85
    {"Enter: Play / Continue", "Eingabe: Spielen / Weiter"},  // 86
    {"F1: show / hide this help", "F1: diese Hilfe zeigen / verbergen"},  // 87
    {"F3: first / third person", "F3: erste / dritte Person"},  // 88
    {"F11: full screen", "F11: Vollbild"},  // 89
    {"F5 / F4 / F6: speed 1x / 1.5x / 2x", "F5 / F4 / F6: Tempo 1x / 1,5x / 2x"},  // 90
    {"Tab: slow / normal speed", "Tab: langsames / normales Tempo"},  // 91
    {"F12: cheat menu", "F12: Cheat-Menü"},  // 92
    {"F7 / F8: faster (quick cheat)", "F7 / F8: schneller (Schnell-Cheat)"},  // 93
    {"Left stick / D-pad: walk, turn", "Linker Stick / Steuerkreuz: gehen, drehen"},  // 94
    {"Down: turn around, then walk", "Runter: umdrehen, dann gehen"},  // 95
    {"A: jump / helicopter up", "A: springen / Hubschrauber hoch"},  // 96
    {"A: Play / Continue in menus", "A: Spielen / Weiter in Menüs"},  // 97
    {"B / X: action / enter / leave", "B / X: Aktion / einsteigen / aussteigen"},  // 98
    {"LT (1 s): cheat keyboard", "LT (1 s): Cheat-Tastatur"},  // 99
    {"RT: vehicle glue shot / drop", "RT: Fahrzeug-Klebeschuss / ablegen"},  // 100
    {"RB: back up", "RB: rückwärts"},  // 101
    {"LB: crouch / dive", "LB: ducken / tauchen"},  // 102
    {"LB + Down: pull crate", "LB + Runter: Kiste ziehen"},  // 103
    {"Y: look up", "Y: nach oben schauen"},  // 104
    {"Start / Back: pause / continue", "Start / Back: Pause / weiter"},  // 105
    {"Left click: menu buttons", "Linksklick: Menüknöpfe"},  // 106
    {"Hold left + drag: look around", "Links halten + ziehen: umschauen"},  // 107
    {"Walking returns the camera", "Gehen holt die Kamera zurück"},  // 108
    {"Touch Fire: tank / helicopter glue", "Feuer tippen: Panzer- / Hubschrauberkleber"},  // 109
    {"Touch controls: touch screens only", "Touch-Steuerung: nur Touchscreens"},  // 110
    {"Type help: cheats explained", "Tippe help: Cheats erklärt"},  // 111
    {"Cheats disabled", "Cheats deaktiviert"},  // 112
    {"[Close]", "[Schliessen]"},  // 113
    {"Game paused - F1 or Esc to close", "Spiel pausiert - F1 oder Esc zum Schliessen"},  // 114
    {"Name: {0}", "Name: {0}"},  // 115
    {"Delete it? Click its bin again.", "Demo löschen? Klicke noch einmal auf den Mülleimer."},  // 116
    {"Export", "Exportieren"},  // 117
    {"Import", "Importieren"},  // 118
    {"Name", "Benennen"},  // 119
    {"Shift", "Umsch"},  // 120
    {"Del", "Entf"},  // 121
    {"Space", "Leer"},  // 122
    {"Cancel", "Abbrechen"},  // 123
    {"Version {0}", "Version {0}"},  // 124
    {"Message", "Nachricht"},  // 125
    {"Sure?", "Sicher?"},  // 126
    {"REC", "REC"},  // 127
    {"Nickname:  {0}", "Spitzname:  {0}"},  // 128
    {"Shown in the menu and in the network game. Empty: {0}.", "Im Menü und im Netzwerkspiel gezeigt. Leer: {0}."},  // 129
    {"OK or Enter keeps it, Cancel or Escape leaves it as it was.", "OK oder Eingabe behält ihn, Abbrechen oder Esc lässt ihn, wie er war."},  // 130
    {"{0}'s nickname", "Spitzname von {0}"},  // 131
    {"Watching {0}  ({1} life)", "Du schaust {0} zu  ({1} Leben)"},  // 132
    {"Watching {0}  ({1} lives)", "Du schaust {0} zu  ({1} Leben)"},  // 133
    {"Left / right: another player.  Space: the results.", "Links / rechts: ein anderer Spieler.  Leertaste: die Ergebnisse."},  // 134
    {"The others play on: time left {0} (the host waits for the end).", "Die anderen spielen weiter: noch {0} (der Host wartet auf das Ende)."},  // 135
    {"Not created: {0}", "Nicht erstellt: {0}"},  // 136
    {"Mission {0}: the world as shipped again.", "Mission {0}: wieder die Welt wie ausgeliefert."},  // 137
    {"Mission {0}: the world as shipped from the next start.", "Mission {0}: die Welt wie ausgeliefert ab dem nächsten Start."},  // 138
    {"Recorded", "Aufgenommen"},  // 139
    {"Shipped", "Original"},  // 140
    {"Empty", "Leer"},  // 141
    {"Ombrix {0}", "Universum {0}"},  // 142
    {"Mission {0}", "Mission {0}"},  // 143
    {"(unplayable)", "(nicht spielbar)"},  // 144
    {"Click a position to export its demo.", "Klicke auf eine Position, um ihre Demo zu exportieren."},  // 145
    {"Click a recorded position to name its demo.", "Klicke auf eine aufgenommene Position, um ihre Demo zu benennen."},  // 146
    {"Position {0} plays its shipped demo again.", "Position {0} spielt wieder ihre mitgelieferte Demo."},  // 147
    {"Type its name or use the keys: OK keeps it, Cancel leaves it.", "Tippe ihren Namen oder nutze die Tasten: OK behält ihn, Abbrechen verwirft ihn."},  // 148
    {"Position {0}: a name needs a letter or a digit; it was left as it was.", "Position {0}: ein Name braucht einen Buchstaben oder eine Ziffer; er blieb, wie er war."},  // 149
    {"Position {0} is named {1}.", "Position {0} heisst {1}."},  // 150
    {"Position {0} could not be named.", "Position {0} konnte nicht benannt werden."},  // 151
    {"Name the demo in position {0}", "Benenne die Demo auf Position {0}"},  // 152
    {"Name a demo: choose its position", "Demo benennen: wähle ihre Position"},  // 153
    {"Export a demo: choose its position", "Demo exportieren: wähle ihre Position"},  // 154
    {"The demo positions", "Die Demo-Positionen"},  // 155
    {"Record a demo: choose its position", "Demo aufnehmen: wähle ihre Position"},  // 156
    {"Put .odemo files in {0}/ to import them.", "Lege .odemo-Dateien in {0}/, um sie zu importieren."},  // 157
    {"ombrix {0}, {1} s", "Universum {0}, {1} s"},  // 158
    {"mission {0}, {1} s", "Mission {0}, {1} s"},  // 159
    {"Choose a .odemo file: it is listed here.", "Wähle eine .odemo-Datei: sie steht hier in der Liste."},  // 160
    {"Position {0} has no recording of yours to name.", "Position {0} hat keine Aufnahme von dir zum Benennen."},  // 161
    {"The recording in position {0} cannot be read.", "Die Aufnahme auf Position {0} ist nicht lesbar."},  // 162
    {"Position {0} has no demo to export.", "Position {0} hat keine Demo zum Exportieren."},  // 163
    {"Demo {0} exported: downloaded as {1}.", "Demo {0} exportiert: heruntergeladen als {1}."},  // 164
    {"Demo {0} exported to {1}.", "Demo {0} exportiert nach {1}."},  // 165
    {"{0} cannot be imported: {1}.", "{0} kann nicht importiert werden: {1}."},  // 166
    {"Position {0} plays {1} now.", "Position {0} spielt jetzt {1}."},  // 167
    {"The demo could not be recorded.", "Die Demo konnte nicht aufgenommen werden."},  // 168
    {"missing", "fehlt"},  // 169
    {"damaged or not a demo", "beschädigt oder keine Demo"},  // 170
    {"another demo format", "anderes Demo-Format"},  // 171
    {"recorded with another simulation revision", "mit einer anderen Simulationsrevision aufgenommen"},  // 172
    {"its world is missing", "ihre Welt fehlt"},  // 173
    {"plays from its own world copy", "spielt aus ihrer eigenen Weltkopie"},  // 174
    {"its world has changed", "ihre Welt hat sich geändert"},  // 175
    {"unknown", "unbekannt"},  // 176
    {"Multiplayer", "Mehrspieler"},  // 177
    {"Yellow", "Gelb"},  // 178
    {"Orange", "Orange"},  // 179
    {"Blue", "Blau"},  // 180
    {"Green", "Grün"},  // 181
    {"Available games on the network :", "Verfügbare Spiele im Netzwerk:"},  // 182
    {"Join selected game", "Gewähltem Spiel beitreten"},  // 183
    {"New game", "Neues Spiel"},  // 184
    {"Update list", "Liste aktualisieren"},  // 185
    {"Player list :", "Spielerliste:"},  // 186
    {"Chat zone :", "Chatbereich:"},  // 187
    {"Send message", "Nachricht senden"},  // 188
    {"Ready ?", "Bereit?"},  // 189
    {"Congratulations, you won, you're the only survivor!", "Glückwunsch, du hast gewonnen, du bist der einzige Überlebende!"},  // 190
    {"<<<<    P A U S E    >>>>", "<<<<    P A U S E    >>>>"},  // 191
    {"Time is up !", "Die Zeit ist um!"},  // 192
    {"Time is up ! You won: the most lives left.", "Die Zeit ist um! Du hast gewonnen: die meisten Leben übrig."},  // 193
    {"Time is up ! You share the first place.", "Die Zeit ist um! Du teilst dir den ersten Platz."},  // 194
    {"Server: none", "Server: keiner"},  // 195
    {"Host address: none", "Host-Adresse: keine"},  // 196
    {"Mission #{0}", "Mission #{0}"},  // 197
    {"{0} has left the game ...", "{0} hat das Spiel verlassen ..."},  // 198
    {"{0} has been just knocked out ...", "{0} wurde gerade ausgeschaltet ..."},  // 199
    {"{0} has no life left !", "{0} hat kein Leben mehr!"},  // 200
    {"{0} has only one more life left !", "{0} hat nur noch ein Leben!"},  // 201
    {"{0} has {1} lives left !", "{0} hat noch {1} Leben!"},  // 202
    {"{0} got {1} !", "{0} hat {1} erwischt!"},  // 203
    {"You got {0} !", "Du hast {0} erwischt!"},  // 204
    {"{0} got you !", "{0} hat dich erwischt!"},  // 205
    {"My world {0}", "Meine Welt {0}"},  // 206
    {"This version has no network game.", "Diese Version hat kein Netzwerkspiel."},  // 207
    {"No multiplayer world is installed.", "Keine Mehrspieler-Welt ist installiert."},  // 208
    {"Not a server: {0} ({1}).", "Kein Server: {0} ({1})."},  // 209
    {"Say:  {0}", "Sag:  {0}"},  // 210
    {"Time left {0}", "Restzeit {0}"},  // 211
    {"the host does not answer", "der Host antwortet nicht"},  // 212
    {"The game did not take us (full, or another version).", "Das Spiel hat uns nicht aufgenommen (voll oder andere Version)."},  // 213
    {"The network game ended: {0}.", "Das Netzwerkspiel ist beendet: {0}."},  // 214
    {"Server:  {0}", "Server:  {0}"},  // 215
    {"The gamer services server for internet games: its name or address, :port if not 47831.", "Der Server der Spieldienste für Internetspiele: sein Name oder seine Adresse, :Port wenn nicht 47831."},  // 216
    {"Empty: none. OK keeps it; the game uses it from its next start.", "Leer: keiner. OK behält ihn; das Spiel nutzt ihn ab dem nächsten Start."},  // 217
    {"Host address:  {0}", "Host-Adresse:  {0}"},  // 218
    {"Its IP address or name (192.168.1.20, a ZeroTier address, a router's address).", "Seine IP-Adresse oder sein Name (192.168.1.20, eine ZeroTier-Adresse, die Adresse eines Routers)."},  // 219
    {"Empty: the local network only. OK keeps it.", "Leer: nur das lokale Netzwerk. OK behält sie."},  // 220
    {"You play as {0}.", "Du spielst als {0}."},  // 221
    {"Signing in as {0} ...", "Anmeldung als {0} ..."},  // 222
    {"Server: {0}", "Server: {0}"},  // 223
    {"Sign in at the server", "Am Server anmelden"},  // 224
    {"Internet games (local: here)", "Internetspiele (lokal: hier)"},  // 225
    {"Local games (internet: here)", "Lokale Spiele (Internet: hier)"},  // 226
    {"Host address: {0}", "Host-Adresse: {0}"},  // 227
    {"Available games on the internet :", "Verfügbare Spiele im Internet:"},  // 228
    {"No game found yet. Make a new one, or wait for one.", "Noch kein Spiel gefunden. Erstelle ein neues oder warte auf eines."},  // 229
    {"World: {0}", "Welt: {0}"},  // 230
    {"Receiving the host's world ... {0} %", "Empfange die Welt des Hosts ... {0} %"},  // 231
    {"  (host)", "  (Host)"},  // 232
    {"  (you)", "  (du)"},  // 233
    {"playing", "spielt"},  // 234
    {"Ready", "Bereit"},  // 235
    {"1st", "1."},  // 236
    {"2nd", "2."},  // 237
    {"3rd", "3."},  // 238
    {"4th", "4."},  // 239
    {"Lives: {0}", "Leben: {0}"},  // 240
    {"Time limit: none", "Zeitlimit: keines"},  // 241
    {"Time limit: {0} min", "Zeitlimit: {0} min"},  // 242
    {"Waiting for the host ...", "Warte auf den Host ..."},  // 243
    {"Start when every player is ready (two at least).", "Starte, wenn alle Spieler bereit sind (mindestens zwei)."},  // 244
    {"Colour", "Farbe"},  // 245
    {"Start", "Starten"},  // 246
    {"Leave", "Verlassen"},  // 247
    {"Not an address: {0} ({1}).", "Keine Adresse: {0} ({1})."},  // 248
    {"Games are searched on the local network.", "Spiele werden im lokalen Netzwerk gesucht."},  // 249
    {"Games are searched at {0} too.", "Spiele werden auch bei {0} gesucht."},  // 250
    {"Games on the internet, through the server.", "Spiele im Internet, über den Server."},  // 251
    {"Games on the local network.", "Spiele im lokalen Netzwerk."},  // 252
    {"Could not join that game.", "Beitritt zu diesem Spiel nicht möglich."},  // 253
    {"The world {0} could not be started.", "Die Welt {0} konnte nicht gestartet werden."},  // 254
    {"Mission #{0} could not be started.", "Mission #{0} konnte nicht gestartet werden."},  // 255
    {"Back in the match !", "Zurück im Match!"},  // 256
    {"{0} kill, ", "{0} Treffer, "},  // 257
    {"{0} kills, ", "{0} Treffer, "},  // 258
    {"{0} death", "{0} Tod"},  // 259
    {"{0} deaths", "{0} Tode"},  // 260
    {"{0} could not be read.", "{0} konnte nicht gelesen werden."},  // 261
    {"{0} is back !", "{0} ist zurück!"},  // 262
    {"No server: the local network only (from the next start).", "Kein Server: nur das lokale Netzwerk (ab dem nächsten Start)."},  // 263
    {"The server {0} is used from the game's next start.", "Der Server {0} wird ab dem nächsten Spielstart genutzt."},  // 264
    {"the host left", "der Host ist gegangen"},  // 265
    {"removed by the host", "vom Host entfernt"},  // 266
    {"signed out", "abgemeldet"},  // 267
    {"the connection was lost", "die Verbindung ging verloren"},  // 268
    {"the network could not start: {0}", "das Netzwerk konnte nicht starten: {0}"},  // 269
    {"no sign-in: {0}", "keine Anmeldung: {0}"},  // 270
    {"no search: {0}", "keine Suche: {0}"},  // 271
    {"search failed: {0}", "Suche fehlgeschlagen: {0}"},  // 272
    {"the game could not be created: {0}", "das Spiel konnte nicht erstellt werden: {0}"},  // 273
    {"could not join: {0}", "Beitritt nicht möglich: {0}"},  // 274
    {"this build has no network game", "diese Version hat kein Netzwerkspiel"},  // 275
    {"Main hub", "Haupt-Hub"},  // 276
    {"Bonus world", "Bonuswelt"},  // 277
    {"World {0}", "Welt {0}"},  // 278
    {"World {0}, mission {1}", "Welt {0}, Mission {1}"},  // 279
    {"World {0} could not be exported.", "Welt {0} konnte nicht exportiert werden."},  // 280
    {"Slot {0} has no world.", "Platz {0} hat keine Welt."},  // 281
    {"World {0} exported: downloaded as {1}.", "Welt {0} exportiert: heruntergeladen als {1}."},  // 282
    {"World {0} exported to {1}.", "Welt {0} exportiert nach {1}."},  // 283
    {"World {0} has no backup.", "Welt {0} hat keine Sicherung."},  // 284
    {"World {0} is back as it was.", "Welt {0} ist wieder wie vorher."},  // 285
    {"World {0}: backup restored. Again: an older one.", "Welt {0}: Sicherung wiederhergestellt. Nochmal: eine ältere."},  // 286
    {"Imported: on the right; a click copies it into a slot.", "Importiert: rechts; ein Klick kopiert sie in einen Platz."},  // 287
    {"Click a world to bring back its backup.", "Klicke auf eine Welt, um ihre Sicherung zurückzuholen."},  // 288
    {"Click a world to export it.", "Klicke auf eine Welt, um sie zu exportieren."},  // 289
    {"Choose a .vwr file: it is listed on the right.", "Wähle eine .vwr-Datei: sie steht rechts in der Liste."},  // 290
    {"Put .vwr files in {0}/: they are listed on the right.", "Lege .vwr-Dateien in {0}/: sie stehen rechts in der Liste."},  // 291
    {"World {0} deleted (Backups brings it back).", "Welt {0} gelöscht (Sicherungen holt sie zurück)."},  // 292
    {"3D World Editor - Player {0}", "3D-Welteditor - Spieler {0}"},  // 293
    {"New world", "Neue Welt"},  // 294
    {"Delete?", "Löschen?"},  // 295
    {"Restore", "Wiederherstellen"},  // 296
    {"No backup", "Keine Sicherung"},  // 297
    {"Backups", "Sicherungen"},  // 298
    {"Other worlds", "Andere Welten"},  // 299
    {"(no free slot)", "(kein freier Platz)"},  // 300
    {"(click: copy to a slot)", "(Klick: in einen Platz kopieren)"},  // 301
    {"Delete {0}? Click its bin again.", "{0} löschen? Klicke noch einmal auf den Mülleimer."},  // 302
    {"{0} could not be deleted.", "{0} konnte nicht gelöscht werden."},  // 303
    {"{0} deleted.", "{0} gelöscht."},  // 304
    {"Type its name or use the keys: OK keeps it, Cancel leaves it as it was.", "Tippe den Namen oder nutze die Tasten: OK behält ihn, Abbrechen lässt ihn, wie er war."},  // 305
    {"The ombrix has no name now.", "Das Universum hat jetzt keinen Namen."},  // 306
    {"Named {0}.", "Benannt: {0}."},  // 307
    {"The name could not be kept.", "Der Name konnte nicht behalten werden."},  // 308
    {"Nothing to export: the ombrix has no place yet.", "Nichts zu exportieren: das Universum hat noch keinen Ort."},  // 309
    {" ({0} demo with it)", " (mit {0} Demo)"},  // 310
    {" ({0} demos with it)", " (mit {0} Demos)"},  // 311
    {"Ombrix exported: downloaded as {0}{1}.", "Universum exportiert: heruntergeladen als {0}{1}."},  // 312
    {"Ombrix exported to {0}{1}.", "Universum exportiert nach {0}{1}."},  // 313
    {"Choose a .ombrix file: it is listed on the right.", "Wähle eine .ombrix-Datei: sie steht rechts in der Liste."},  // 314
    {"Put .ombrix files in {0}/: they are listed on the right.", "Lege .ombrix-Dateien in {0}/: sie stehen rechts in der Liste."},  // 315
    {"{0} has no backup.", "{0} hat keine Sicherung."},  // 316
    {"{0} is back.", "{0} ist zurück."},  // 317
    {"{0} is back as it was.", "{0} ist wieder wie vorher."},  // 318
    {"{0}: backup restored. Again: an older one.", "{0}: Sicherung wiederhergestellt. Nochmal: eine ältere."},  // 319
    {"The file is listed on the right: two clicks make it this ombrix.", "Die Datei steht rechts in der Liste: zwei Klicks machen sie zu diesem Universum."},  // 320
    {"The ombrix has no place to delete.", "Das Universum hat keinen Ort zum Löschen."},  // 321
    {"Delete the whole ombrix? Click again (Import brings it back).", "Das ganze Universum löschen? Klicke noch einmal (Importieren holt es zurück)."},  // 322
    {"The ombrix could not be kept first: nothing was deleted.", "Das Universum konnte nicht zuerst gesichert werden: nichts wurde gelöscht."},  // 323
    {"Ombrix deleted, kept as {0} (Import brings it back).", "Universum gelöscht, gesichert als {0} (Importieren holt es zurück)."},  // 324
    {"Click a place to bring back its backup.", "Klicke auf einen Ort, um seine Sicherung zurückzuholen."},  // 325
    {"Replace this ombrix with {0}? Click it again.", "Dieses Universum durch {0} ersetzen? Klicke noch einmal darauf."},  // 326
    {"{0} is not a ombrix this game can read.", "{0} ist kein Universum, das dieses Spiel lesen kann."},  // 327
    {"{0} place", "{0} Ort"},  // 328
    {"{0} places", "{0} Orte"},  // 329
    {"{0}: {1} imported (Backups brings back the old ones).", "{0}: {1} importiert (Sicherungen holt die alten zurück)."},  // 330
    {"{0}: {1} and {2} (Pause > Record > Import) imported.", "{0}: {1} und {2} (Pause > Aufnehmen > Importieren) importiert."},  // 331
    {"{0} demo", "{0} Demo"},  // 332
    {"{0} demos", "{0} Demos"},  // 333
    {"{0} deleted (Backups brings it back).", "{0} gelöscht (Sicherungen holt es zurück)."},  // 334
    {" - Player {0}", " - Spieler {0}"},  // 335
    {"(click: name it)", "(Klick: benennen)"},  // 336
    {"New", "Neu"},  // 337
    {"Hub", "Hub"},  // 338
    {"Bonus", "Bonus"},  // 339
    {"Hub {0}", "Hub {0}"},  // 340
    {"Worlds (a click selects one)", "Welten (ein Klick wählt eine)"},  // 341
    {"World {0}: its hub and missions", "Welt {0}: ihr Hub und ihre Missionen"},  // 342
    {"Your own ombrix, played from the main menu's Ombrix button.", "Dein eigenes Universum, gespielt über den Knopf Universum im Hauptmenü."},  // 343
    {"Main hub: world signs 1-14 lead to the worlds.", "Haupt-Hub: die Weltschilder 1-14 führen zu den Welten."},  // 344
    {"World hub: mission signs 1-8, a door beside each but the first opens when the one before is won; the golden key ends the world. The return sign leads back.", "Welt-Hub: Missionsschilder 1-8, daneben je eine Tür, die ausser der ersten aufgeht, wenn die vorige gewonnen ist; der goldene Schlüssel beendet die Welt. Das Rückkehrschild führt zurück."},  // 345
    {"Faint: not made yet; a click makes it. The bin deletes (two clicks); Backups brings it back.", "Blass: noch nicht erstellt; ein Klick erstellt es. Der Mülleimer löscht (zwei Klicks); Sicherungen holt es zurück."},  // 346
    {"Import a ombrix", "Ein Universum importieren"},  // 347
    {"No .ombrix file to import yet.", "Noch keine .ombrix-Datei zum Importieren."},  // 348
    {"Replace? Click again", "Ersetzen? Nochmal klicken"},  // 349
    {"Delete? Its bin again", "Löschen? Nochmal Mülleimer"},  // 350
    {"Delete all? Again", "Alles löschen? Nochmal"},  // 351
    {"Delete ombrix", "Universum löschen"},  // 352
    {"Save", "Speichern"},  // 353
    {"Undo", "Rückgängig"},  // 354
    {"Redo", "Wiederholen"},  // 355
    {"Select 3D", "3D-Auswahl"},  // 356
    {"Remove", "Entfernen"},  // 357
    {"Turn", "Drehen"},  // 358
    {"Variant", "Variante"},  // 359
    {"Pick object", "Objekt wählen"},  // 360
    {"Set end", "Ende setzen"},  // 361
    {"Next field", "Nächstes Feld"},  // 362
    {"Value +", "Wert +"},  // 363
    {"Value -", "Wert -"},  // 364
    {"Delete obj", "Obj. löschen"},  // 365
    {"Copy box", "Box kopieren"},  // 366
    {"Paste", "Einfügen"},  // 367
    {"Turn copy", "Kopie drehen"},  // 368
    {"Mirror", "Spiegeln"},  // 369
    {"Box fill", "Box füllen"},  // 370
    {"Keep", "Behalten"},  // 371
    {"Reset XYZ", "XYZ zurücksetzen"},  // 372
    {"Stop", "Stopp"},  // 373
    {"Close tools", "Werkz. schliessen"},  // 374
    {"Tools", "Werkzeuge"},  // 375
    {"Move", "Bewegen"},  // 376
    {"Up", "Hoch"},  // 377
    {"Down", "Runter"},  // 378
    {"Y: fly  A: click", "Y: fliegen  A: klicken"},  // 379
    {"Y: pointer  A: place  X: remove", "Y: Zeiger  A: setzen  X: entfernen"},  // 380
    {"PLACE", "SETZEN"},  // 381
    {"Not yet implemented.", "Noch nicht umgesetzt."},  // 382
    {"{0} start X:{1} Y:{2} Z:{3}", "Startpunkt {0} X:{1} Y:{2} Z:{3}"},  // 383
    {"Red selection X:{0} Y:{1} Z:{2}", "Rote Auswahl X:{0} Y:{1} Z:{2}"},  // 384
    {"{0} Mirvo: O turns, DEL removes", "Mirvo {0}: O dreht, ENTF entfernt"},  // 385
    {"NOT SAVED: the file on disk is unchanged", "NICHT GESPEICHERT: die Datei auf der Platte ist unverändert"},  // 386
    {"Selection {0} x {1} x {2}: PLACE fills, remove clears, Cancel clears selection", "Auswahl {0} x {1} x {2}: SETZEN füllt, Entfernen leert, Abbrechen hebt Auswahl auf"},  // 387
    {"Click where it goes (its end). ESC or a click on it: it stays.", "Klicke, wohin es kommt (sein Ende). ESC oder ein Klick darauf: es bleibt."},  // 388
    {"C again on the other corner: copied. ESC: cancel", "C nochmal auf der anderen Ecke: kopiert. ESC: abbrechen"},  // 389
    {"F again on the other corner: filled. ESC: cancel", "F nochmal auf der anderen Ecke: gefüllt. ESC: abbrechen"},  // 390
    {", turned {0}", ", um {0} gedreht"},  // 391
    {", mirrored", ", gespiegelt"},  // 392
    {"PASTING {0}: a click stamps it at the red preview", "EINFÜGEN {0}: ein Klick setzt es an der roten Vorschau"},  // 393
    {"CTRL+click: keeps what is under its air  Q: turn  X: mirror  P/ESC: stop", "STRG+Klick: behält, was unter seiner Luft ist  Q: drehen  X: spiegeln  P/ESC: stopp"},  // 394
    {"Copied {0}. P: paste it", "Kopiert: {0}. P: einfügen"},  // 395
    {"LEFT CLICK/PLACE: cyan preview   DEL/MIDDLE: remove red selection", "LINKSKLICK/SETZEN: cyan Vorschau   ENTF/MITTE: rote Auswahl entfernen"},  // 396
    {"Click the block just placed again: its next variant", "Den eben gesetzten Block nochmal klicken: seine nächste Variante"},  // 397
    {"V: next variant of the aimed block   CTRL+click: no cycling", "V: nächste Variante des Zielblocks   STRG+Klick: kein Durchschalten"},  // 398
    {"O: turn the aimed tile, model, object or decor", "O: Zielkachel, Modell, Objekt oder Deko drehen"},  // 399
    {"Lift or creature: place it, then click where it goes", "Lift oder Kreatur: setzen, dann klicken, wohin es kommt"},  // 400
    {"G: pick object/Mirvo start  T: object end  TAB +/-: values  DEL: remove", "G: Objekt/Mirvo-Start wählen  T: Objektende  TAB +/-: Werte  ENTF: entfernen"},  // 401
    {"F: box fill  ESC: cancel  U/R: undo/redo  ENTER: save", "F: Box füllen  ESC: abbrechen  U/R: rückgängig/wiederholen  EINGABE: speichern"},  // 402
    {"C C: copy a box (two corners)  P: paste it  Q: turn  X: mirror", "C C: Box kopieren (zwei Ecken)  P: einfügen  Q: drehen  X: spiegeln"},  // 403
    {"M: music  ARROWS: background  RMB: look  WASD: fly  CTRL: up  SHIFT/Z: down", "M: Musik  PFEILE: Hintergrund  RMT: schauen  WASD: fliegen  STRG: hoch  SHIFT/Z: runter"},  // 404
    {"SPACE/PLACE: place   SHIFT + NUMPAD: extend a 3D selection", "LEERTASTE/SETZEN: setzen   SHIFT + ZEHNERBLOCK: 3D-Auswahl erweitern"},  // 405
    {"NUMPAD: fixed coordinate  NUMPAD5: aim again  H: hide keys", "ZEHNERBLOCK: feste Koordinate  ZEHNERBLOCK 5: neu zielen  H: Tasten verbergen"},  // 406
    {"H: keys", "H: Tasten"},  // 407
    {"Language", "Sprache"},  // 408
};
const std::uint64_t kGermanTranslationCount = kTranslationRowCount;

}  // namespace OmbrixDravlin::Game
