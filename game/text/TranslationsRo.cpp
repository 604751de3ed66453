#include "game/text/TranslationTables.h"

namespace OmbrixDravlin::Game {

constinit const TranslationRow kRomanianTranslations[kTranslationRowCount] = {
    {"Import a demo: choose the file", "Importă un demo: alege fișierul"},  // 0
    {"Save the recording", "Salvează înregistrarea"},  // 1
    {"Name it: Save keeps it in My recordings, Discard drops it.", "Dă-i un nume: Salvează o pune în Înregistrările mele, Aruncă o șterge."},  // 2
    {"Discard", "Aruncă"},  // 3
    {"Discard the recording? Press Discard again.", "Arunci înregistrarea? Apasă din nou Aruncă."},  // 4
    {"The recording was discarded.", "Înregistrarea a fost aruncată."},  // 5
    {"The recording could not be saved.", "Înregistrarea nu a putut fi salvată."},  // 6
    {"Saved in My recordings: {0}.", "Salvată în Înregistrările mele: {0}."},  // 7
    {"Recordings are made in a mission with Pause > Record and kept in My recordings.", "Înregistrările se fac într-o misiune cu Pauză > Înregistrează și stau în Înregistrările mele."},  // 8
    {"A recording of an older version cannot be a menu demo.", "O înregistrare dintr-o versiune veche nu poate fi demo de meniu."},  // 9
    {"Add file", "Adaugă fișier"},  // 10
    {"Choose a recording first.", "Alege mai întâi o înregistrare."},  // 11
    {"Delete", "Șterge"},  // 12
    {"Delete {0}? Press Delete again.", "Ștergi {0}? Apasă din nou Șterge."},  // 13
    {"It is the file {0}.", "Este fișierul {0}."},  // 14
    {"It played differently than it was recorded.", "S-a jucat altfel decât a fost înregistrată."},  // 15
    {"Menu demo", "Demo de meniu"},  // 16
    {"Menu demo: choose the position for {0}", "Demo de meniu: alege poziția pentru {0}"},  // 17
    {"My recordings", "Înregistrările mele"},  // 18
    {"My recordings, Export, Name or Original; record in a mission: Pause > Record.", "Înregistrările mele, Exportă, Nume sau Original; înregistrează într-o misiune: Pauză > Înregistrează."},  // 19
    {"Recorded with an older version: it may play differently.", "Înregistrată cu o versiune veche: se poate juca altfel."},  // 20
    {"Rename", "Redenumește"},  // 21
    {"The recording could not be renamed. Use a name with a letter or digit.", "Înregistrarea nu a putut fi redenumită. Folosește un nume cu o literă sau cifră."},  // 22
    {"older version: may play differently", "versiune veche: se poate juca altfel"},  // 23
    {"Play", "Joacă"},  // 24
    {"Home", "Acasă"},  // 25
    {"Back", "Înapoi"},  // 26
    {"Restart", "Reîncepe"},  // 27
    {"Continue", "Continuă"},  // 28
    {"Setup", "Opțiuni"},  // 29
    {"Sound effects", "Efecte sonore"},  // 30
    {"Jump button on the right", "Butonul de salt în dreapta"},  // 31
    {"Automatic zoom on action", "Zoom automat la acțiune"},  // 32
    {"Accelerometer", "Accelerometru"},  // 33
    {"{0} :\nErase progress", "{0}:\nȘterge progresul"},  // 34
    {"Player {0}", "Jucătorul {0}"},  // 35
    {"Main gates : {0}/12", "Porți principale: {0}/12"},  // 36
    {"Secondary gates : {0}/52", "Porți secundare: {0}/52"},  // 37
    {"Mirvo : {0}", "Mirvo: {0}"},  // 38
    {" : {0} gate", ": {0} poartă"},  // 39
    {" : {0} gates", ": {0} porți|: {0} de porți"},  // 40
    {"Ombrix", "Pachet"},  // 41
    {"Help", "Ajutor"},  // 42
    {"Window", "Fereastră"},  // 43
    {"Fullscreen", "Ecran complet"},  // 44
    {"Exit", "Ieșire"},  // 45
    {"Demo", "Demo"},  // 46
    {"Demos", "Demo-uri"},  // 47
    {"3D World", "Lume 3D"},  // 48
    {"Editor", "Editor"},  // 49
    {"Loading", "Se încarcă"},  // 50
    {"Record", "Înregistrează"},  // 51
    {"Original", "Original"},  // 52
    {"Nickname", "Poreclă"},  // 53
    {"Music", "Muzică"},  // 54
    {"Sensitivity", "Sensibilitate"},  // 55
    {"3D terrain", "Teren 3D"},  // 56
    {"3D effects\n{0}", "Efecte 3D\n{0}"},  // 57
    {"Off", "Oprit"},  // 58
    {"Low", "Scăzut"},  // 59
    {"Medium", "Mediu"},  // 60
    {"High", "Ridicat"},  // 61
    {"Ultra", "Ultra"},  // 62
    {"Frame rate: {0} fps", "Cadre pe secundă: {0}"},  // 63
    {"Auto", "Auto"},  // 64
    {"Textures: {0}\n(next start)", "Texturi: {0}\n(la următoarea pornire)"},  // 65
    {"Fire", "Foc"},  // 66
    {"Thank you for playing Ombrix Dravlin!", "Mulțumim că ai jucat Ombrix Dravlin!"},  // 67
    {"We hope Mirvo's ombrix was as much fun to play as to build.", "Sperăm că pachetul lui Mirvo a fost la fel de distractiv de jucat ca de construit."},  // 68
    {"Made by the Ombrix Dravlin team.", "Realizat de echipa Ombrix Dravlin."},  // 69
    {"A key, a click or a button closes the game.", "O tastă, un clic sau un buton închide jocul."},  // 70
    {"Ombrix Dravlin - Controls", "Ombrix Dravlin - Comenzi"},  // 71
    {"KEYBOARD", "TASTATURĂ"},  // 72
    {"GAMEPAD", "GAMEPAD"},  // 73
    {"MOUSE", "MOUSE"},  // 74
    {"W / Up: walk forward", "W / Sus: mers înainte"},  // 75
    {"A D / Left Right: turn", "A D / Stânga Dreapta: întoarcere"},  // 76
    {"S / Down: turn around, then walk", "S / Jos: întoarcere, apoi mers"},  // 77
    {"Left Ctrl: jump / helicopter up", "Ctrl stânga: salt / elicopter în sus"},  // 78
    {"Space: action / enter / leave", "Spațiu: acțiune / urcă / coboară"},  // 79
    {"F: vehicle glue; Ctrl: tank glue", "F: lipici vehicul; Ctrl: lipici tanc"},  // 80
    {"X / Right Ctrl: back up", "X / Ctrl dreapta: mers înapoi"},  // 81
    {"Left Shift: crouch / dive", "Shift stânga: ghemuire / scufundare"},  // 82
    {"Crouch + S / Down: pull crate", "Ghemuire + S / Jos: trage lada"},  // 83
    {"Right Shift: look / helicopter up", "Shift dreapta: privire / elicopter în sus"},  // 84
    {"Esc: pause / continue", "Esc: pauză / continuă"},  // 85
    {"Enter: Play / Continue", "Enter: Joacă / Continuă"},  // 86
    {"F1: show / hide this help", "F1: arată / ascunde acest ajutor"},  // 87
    {"F3: first / third person", "F3: persoana întâi / a treia"},  // 88
    {"F11: full screen", "F11: ecran complet"},  // 89
    {"F5 / F4 / F6: speed 1x / 1.5x / 2x", "F5 / F4 / F6: viteză 1x / 1,5x / 2x"},  // 90
    {"Tab: slow / normal speed", "Tab: viteză lentă / normală"},  // 91
    {"F12: cheat menu", "F12: meniul de trucuri"},  // 92
    {"F7 / F8: faster (quick cheat)", "F7 / F8: mai repede (truc rapid)"},  // 93
    {"Left stick / D-pad: walk, turn", "Stick stânga / D-pad: mers, întoarcere"},  // 94
    {"Down: turn around, then walk", "Jos: întoarcere, apoi mers"},  // 95
    {"A: jump / helicopter up", "A: salt / elicopter în sus"},  // 96
    {"A: Play / Continue in menus", "A: Joacă / Continuă în meniuri"},  // 97
    {"B / X: action / enter / leave", "B / X: acțiune / urcă / coboară"},  // 98
    {"LT (1 s): cheat keyboard", "LT (1 s): tastatură de trucuri"},  // 99
    {"RT: vehicle glue shot / drop", "RT: lipici vehicul / lasă jos"},  // 100
    {"RB: back up", "RB: mers înapoi"},  // 101
    {"LB: crouch / dive", "LB: ghemuire / scufundare"},  // 102
    {"LB + Down: pull crate", "LB + Jos: trage lada"},  // 103
    {"Y: look up", "Y: privește în sus"},  // 104
    {"Start / Back: pause / continue", "Start / Back: pauză / continuă"},  // 105
    {"Left click: menu buttons", "Clic stânga: butoanele meniului"},  // 106
    {"Hold left + drag: look around", "Ține stânga + trage: privire în jur"},  // 107
    {"Walking returns the camera", "Mersul readuce camera"},  // 108
    {"Touch Fire: tank / helicopter glue", "Atinge Foc: lipici tanc / elicopter"},  // 109
    {"Touch controls: touch screens only", "Comenzi tactile: doar ecrane tactile"},  // 110
    {"Type help: cheats explained", "Scrie help: trucurile explicate"},  // 111
    {"Cheats disabled", "Trucuri dezactivate"},  // 112
    {"[Close]", "[Închide]"},  // 113
    {"Game paused - F1 or Esc to close", "Joc în pauză - F1 sau Esc pentru a închide"},  // 114
    {"Name: {0}", "Nume: {0}"},  // 115
    {"Delete it? Click its bin again.", "O ștergi? Apasă din nou coșul."},  // 116
    {"Export", "Exportă"},  // 117
    {"Import", "Importă"},  // 118
    {"Name", "Nume"},  // 119
    {"Shift", "Shift"},  // 120
    {"Del", "Del"},  // 121
    {"Space", "Spațiu"},  // 122
    {"Cancel", "Renunță"},  // 123
    {"Version {0}", "Versiunea {0}"},  // 124
    {"Message", "Mesaj"},  // 125
    {"Sure?", "Sigur?"},  // 126
    {"REC", "REC"},  // 127
    {"Nickname:  {0}", "Poreclă:  {0}"},  // 128
    {"Shown in the menu and in the network game. Empty: {0}.", "Apare în meniu și în jocul în rețea. Gol: {0}."},  // 129
    {"OK or Enter keeps it, Cancel or Escape leaves it as it was.", "OK sau Enter o păstrează, Renunță sau Esc o lasă cum era."},  // 130
    {"{0}'s nickname", "Porecla lui {0}"},  // 131
    {"Watching {0}  ({1} life)", "Îl urmărești pe {0}  ({1} viață)"},  // 132
    {"Watching {0}  ({1} lives)", "Îl urmărești pe {0}  ({1} vieți)|Îl urmărești pe {0}  ({1} de vieți)"},  // 133
    {"Left / right: another player.  Space: the results.", "Stânga / dreapta: alt jucător.  Spațiu: rezultatele."},  // 134
    {"The others play on: time left {0} (the host waits for the end).", "Ceilalți joacă mai departe: timp rămas {0} (gazda așteaptă finalul)."},  // 135
    {"Not created: {0}", "Nu a fost creat: {0}"},  // 136
    {"Mission {0}: the world as shipped again.", "Misiunea {0}: lumea este din nou cea originală."},  // 137
    {"Mission {0}: the world as shipped from the next start.", "Misiunea {0}: lumea originală de la următoarea pornire."},  // 138
    {"Recorded", "Înregistrat"},  // 139
    {"Shipped", "Original"},  // 140
    {"Empty", "Gol"},  // 141
    {"Ombrix {0}", "Pachetul {0}"},  // 142
    {"Mission {0}", "Misiunea {0}"},  // 143
    {"(unplayable)", "(nejucabil)"},  // 144
    {"Click a position to export its demo.", "Alege o poziție ca să-i exporți demo-ul."},  // 145
    {"Click a recorded position to name its demo.", "Alege o poziție înregistrată ca să-i dai nume demo-ului."},  // 146
    {"Position {0} plays its shipped demo again.", "Poziția {0} joacă din nou demo-ul original."},  // 147
    {"Type its name or use the keys: OK keeps it, Cancel leaves it.", "Scrie numele sau folosește tastele: OK îl păstrează, Renunță îl lasă."},  // 148
    {"Position {0}: a name needs a letter or a digit; it was left as it was.", "Poziția {0}: un nume cere o literă sau o cifră; a rămas cum era."},  // 149
    {"Position {0} is named {1}.", "Poziția {0} se numește {1}."},  // 150
    {"Position {0} could not be named.", "Poziția {0} nu a putut primi un nume."},  // 151
    {"Name the demo in position {0}", "Dă un nume demo-ului din poziția {0}"},  // 152
    {"Name a demo: choose its position", "Numește un demo: alege-i poziția"},  // 153
    {"Export a demo: choose its position", "Exportă un demo: alege-i poziția"},  // 154
    {"The demo positions", "Pozițiile demo-urilor"},  // 155
    {"Record a demo: choose its position", "Înregistrează un demo: alege-i poziția"},  // 156
    {"Put .odemo files in {0}/ to import them.", "Pune fișierele .odemo în {0}/ ca să le imporți."},  // 157
    {"ombrix {0}, {1} s", "pachetul {0}, {1} s"},  // 158
    {"mission {0}, {1} s", "misiunea {0}, {1} s"},  // 159
    {"Choose a .odemo file: it is listed here.", "Alege un fișier .odemo: apare aici."},  // 160
    {"Position {0} has no recording of yours to name.", "Poziția {0} nu are o înregistrare a ta de numit."},  // 161
    {"The recording in position {0} cannot be read.", "Înregistrarea din poziția {0} nu poate fi citită."},  // 162
    {"Position {0} has no demo to export.", "Poziția {0} nu are demo de exportat."},  // 163
    {"Demo {0} exported: downloaded as {1}.", "Demo-ul {0} exportat: descărcat ca {1}."},  // 164
    {"Demo {0} exported to {1}.", "Demo-ul {0} exportat în {1}."},  // 165
    {"{0} cannot be imported: {1}.", "{0} nu poate fi importat: {1}."},  // 166
    {"Position {0} plays {1} now.", "Poziția {0} joacă acum {1}."},  // 167
    {"The demo could not be recorded.", "Demo-ul nu a putut fi înregistrat."},  // 168
    {"missing", "lipsește"},  // 169
    {"damaged or not a demo", "deteriorat sau nu e un demo"},  // 170
    {"another demo format", "alt format de demo"},  // 171
    {"recorded with another simulation revision", "înregistrat cu altă revizie a simulării"},  // 172
    {"its world is missing", "lumea lui lipsește"},  // 173
    {"plays from its own world copy", "se joacă din propria copie a lumii"},  // 174
    {"its world has changed", "lumea lui s-a schimbat"},  // 175
    {"unknown", "necunoscut"},  // 176
    {"Multiplayer", "Multiplayer"},  // 177
    {"Yellow", "Galben"},  // 178
    {"Orange", "Portocaliu"},  // 179
    {"Blue", "Albastru"},  // 180
    {"Green", "Verde"},  // 181
    {"Available games on the network :", "Jocuri disponibile în rețea:"},  // 182
    {"Join selected game", "Intră în jocul ales"},  // 183
    {"New game", "Joc nou"},  // 184
    {"Update list", "Actualizează lista"},  // 185
    {"Player list :", "Lista jucătorilor:"},  // 186
    {"Chat zone :", "Zona de chat:"},  // 187
    {"Send message", "Trimite mesajul"},  // 188
    {"Ready ?", "Gata?"},  // 189
    {"Congratulations, you won, you're the only survivor!", "Felicitări, ai câștigat, ești singurul supraviețuitor!"},  // 190
    {"<<<<    P A U S E    >>>>", "<<<<    P A U Z Ă    >>>>"},  // 191
    {"Time is up !", "Timpul a expirat!"},  // 192
    {"Time is up ! You won: the most lives left.", "Timpul a expirat! Ai câștigat: îți rămân cele mai multe vieți."},  // 193
    {"Time is up ! You share the first place.", "Timpul a expirat! Împarți primul loc."},  // 194
    {"Server: none", "Server: niciunul"},  // 195
    {"Host address: none", "Adresa gazdei: niciuna"},  // 196
    {"Mission #{0}", "Misiunea {0}"},  // 197
    {"{0} has left the game ...", "{0} a părăsit jocul ..."},  // 198
    {"{0} has been just knocked out ...", "{0} tocmai a fost eliminat ..."},  // 199
    {"{0} has no life left !", "{0} nu mai are nicio viață!"},  // 200
    {"{0} has only one more life left !", "{0} mai are doar o viață!"},  // 201
    {"{0} has {1} lives left !", "{0} mai are {1} vieți!|{0} mai are {1} de vieți!"},  // 202
    {"{0} got {1} !", "{0} l-a prins pe {1}!"},  // 203
    {"You got {0} !", "L-ai prins pe {0}!"},  // 204
    {"{0} got you !", "{0} te-a prins!"},  // 205
    {"My world {0}", "Lumea mea {0}"},  // 206
    {"This version has no network game.", "Această versiune nu are joc în rețea."},  // 207
    {"No multiplayer world is installed.", "Nu este instalată nicio lume multiplayer."},  // 208
    {"Not a server: {0} ({1}).", "Nu este un server: {0} ({1})."},  // 209
    {"Say:  {0}", "Spune:  {0}"},  // 210
    {"Time left {0}", "Timp rămas {0}"},  // 211
    {"the host does not answer", "gazda nu răspunde"},  // 212
    {"The game did not take us (full, or another version).", "Jocul nu ne-a primit (plin sau altă versiune)."},  // 213
    {"The network game ended: {0}.", "Jocul în rețea s-a încheiat: {0}."},  // 214
    {"Server:  {0}", "Server:  {0}"},  // 215
    {"The gamer services server for internet games: its name or address, :port if not 47831.", "Serverul de servicii de joc pentru internet: numele sau adresa lui, :port dacă nu e 47831."},  // 216
    {"Empty: none. OK keeps it; the game uses it from its next start.", "Gol: niciunul. OK îl păstrează; jocul îl folosește de la următoarea pornire."},  // 217
    {"Host address:  {0}", "Adresa gazdei:  {0}"},  // 218
    {"Its IP address or name (192.168.1.20, a ZeroTier address, a router's address).", "Adresa IP sau numele ei (192.168.1.20, o adresă ZeroTier, adresa unui router)."},  // 219
    {"Empty: the local network only. OK keeps it.", "Gol: doar rețeaua locală. OK o păstrează."},  // 220
    {"You play as {0}.", "Joci ca {0}."},  // 221
    {"Signing in as {0} ...", "Conectare ca {0} ..."},  // 222
    {"Server: {0}", "Server: {0}"},  // 223
    {"Sign in at the server", "Conectează-te la server"},  // 224
    {"Internet games (local: here)", "Jocuri pe internet (locale: aici)"},  // 225
    {"Local games (internet: here)", "Jocuri locale (internet: aici)"},  // 226
    {"Host address: {0}", "Adresa gazdei: {0}"},  // 227
    {"Available games on the internet :", "Jocuri disponibile pe internet:"},  // 228
    {"No game found yet. Make a new one, or wait for one.", "Încă niciun joc găsit. Creează unul nou sau așteaptă unul."},  // 229
    {"World: {0}", "Lume: {0}"},  // 230
    {"Receiving the host's world ... {0} %", "Se primește lumea gazdei ... {0} %"},  // 231
    {"  (host)", "  (gazdă)"},  // 232
    {"  (you)", "  (tu)"},  // 233
    {"playing", "joacă"},  // 234
    {"Ready", "Gata"},  // 235
    {"1st", "1."},  // 236
    {"2nd", "2."},  // 237
    {"3rd", "3."},  // 238
    {"4th", "4."},  // 239
    {"Lives: {0}", "Vieți: {0}"},  // 240
    {"Time limit: none", "Limită de timp: niciuna"},  // 241
    {"Time limit: {0} min", "Limită de timp: {0} min"},  // 242
    {"Waiting for the host ...", "Se așteaptă gazda ..."},  // 243
    {"Start when every player is ready (two at least).", "Pornește când fiecare jucător e gata (cel puțin doi)."},  // 244
    {"Colour", "Culoare"},  // 245
    {"Start", "Pornește"},  // 246
    {"Leave", "Ieși"},  // 247
    {"Not an address: {0} ({1}).", "Nu este o adresă: {0} ({1})."},  // 248
    {"Games are searched on the local network.", "Jocurile se caută în rețeaua locală."},  // 249
    {"Games are searched at {0} too.", "Jocurile se caută și la {0}."},  // 250
    {"Games on the internet, through the server.", "Jocuri pe internet, prin server."},  // 251
    {"Games on the local network.", "Jocuri în rețeaua locală."},  // 252
    {"Could not join that game.", "Nu s-a putut intra în acel joc."},  // 253
    {"The world {0} could not be started.", "Lumea {0} nu a putut porni."},  // 254
    {"Mission #{0} could not be started.", "Misiunea {0} nu a putut porni."},  // 255
    {"Back in the match !", "Înapoi în meci!"},  // 256
    {"{0} kill, ", "{0} eliminare, "},  // 257
    {"{0} kills, ", "{0} eliminări, |{0} de eliminări, "},  // 258
    {"{0} death", "{0} moarte"},  // 259
    {"{0} deaths", "{0} morți|{0} de morți"},  // 260
    {"{0} could not be read.", "{0} nu a putut fi citit."},  // 261
    {"{0} is back !", "{0} s-a întors!"},  // 262
    {"No server: the local network only (from the next start).", "Fără server: doar rețeaua locală (de la următoarea pornire)."},  // 263
    {"The server {0} is used from the game's next start.", "Serverul {0} se folosește de la următoarea pornire a jocului."},  // 264
    {"the host left", "gazda a plecat"},  // 265
    {"removed by the host", "scos de gazdă"},  // 266
    {"signed out", "deconectat"},  // 267
    {"the connection was lost", "conexiunea s-a pierdut"},  // 268
    {"the network could not start: {0}", "rețeaua nu a putut porni: {0}"},  // 269
    {"no sign-in: {0}", "fără conectare: {0}"},  // 270
    {"no search: {0}", "fără căutare: {0}"},  // 271
    {"search failed: {0}", "căutarea a eșuat: {0}"},  // 272
    {"the game could not be created: {0}", "jocul nu a putut fi creat: {0}"},  // 273
    {"could not join: {0}", "nu s-a putut intra: {0}"},  // 274
    {"this build has no network game", "această versiune nu are joc în rețea"},  // 275
    {"Main hub", "Hub principal"},  // 276
    {"Bonus world", "Lume bonus"},  // 277
    {"World {0}", "Lumea {0}"},  // 278
    {"World {0}, mission {1}", "Lumea {0}, misiunea {1}"},  // 279
    {"World {0} could not be exported.", "Lumea {0} nu a putut fi exportată."},  // 280
    {"Slot {0} has no world.", "Slotul {0} nu are nicio lume."},  // 281
    {"World {0} exported: downloaded as {1}.", "Lumea {0} exportată: descărcată ca {1}."},  // 282
    {"World {0} exported to {1}.", "Lumea {0} exportată în {1}."},  // 283
    {"World {0} has no backup.", "Lumea {0} nu are copie de rezervă."},  // 284
    {"World {0} is back as it was.", "Lumea {0} este din nou cum era."},  // 285
    {"World {0}: backup restored. Again: an older one.", "Lumea {0}: copie restaurată. Din nou: una mai veche."},  // 286
    {"Imported: on the right; a click copies it into a slot.", "Importate: în dreapta; un clic o copiază într-un slot."},  // 287
    {"Click a world to bring back its backup.", "Alege o lume ca să-i readuci copia de rezervă."},  // 288
    {"Click a world to export it.", "Alege o lume ca s-o exporți."},  // 289
    {"Choose a .vwr file: it is listed on the right.", "Alege un fișier .vwr: apare în dreapta."},  // 290
    {"Put .vwr files in {0}/: they are listed on the right.", "Pune fișierele .vwr în {0}/: apar în dreapta."},  // 291
    {"World {0} deleted (Backups brings it back).", "Lumea {0} ștearsă (Copii o aduce înapoi)."},  // 292
    {"3D World Editor - Player {0}", "Editor 3D - Jucătorul {0}"},  // 293
    {"New world", "Lume nouă"},  // 294
    {"Delete?", "Ștergi?"},  // 295
    {"Restore", "Restaurează"},  // 296
    {"No backup", "Fără copie"},  // 297
    {"Backups", "Copii"},  // 298
    {"Other worlds", "Alte lumi"},  // 299
    {"(no free slot)", "(niciun slot liber)"},  // 300
    {"(click: copy to a slot)", "(clic: copiază în slot)"},  // 301
    {"Delete {0}? Click its bin again.", "Ștergi {0}? Apasă din nou coșul."},  // 302
    {"{0} could not be deleted.", "{0} nu a putut fi șters."},  // 303
    {"{0} deleted.", "{0} a fost șters."},  // 304
    {"Type its name or use the keys: OK keeps it, Cancel leaves it as it was.", "Scrie numele sau folosește tastele: OK îl păstrează, Renunță îl lasă cum era."},  // 305
    {"The ombrix has no name now.", "Pachetul nu mai are nume."},  // 306
    {"Named {0}.", "Numit {0}."},  // 307
    {"The name could not be kept.", "Numele nu a putut fi păstrat."},  // 308
    {"Nothing to export: the ombrix has no place yet.", "Nimic de exportat: pachetul nu are încă niciun loc."},  // 309
    {" ({0} demo with it)", " (cu {0} demo)"},  // 310
    {" ({0} demos with it)", " (cu {0} demo-uri)| (cu {0} de demo-uri)"},  // 311
    {"Ombrix exported: downloaded as {0}{1}.", "Pachet exportat: descărcat ca {0}{1}."},  // 312
    {"Ombrix exported to {0}{1}.", "Pachet exportat în {0}{1}."},  // 313
    {"Choose a .ombrix file: it is listed on the right.", "Alege un fișier .ombrix: apare în dreapta."},  // 314
    {"Put .ombrix files in {0}/: they are listed on the right.", "Pune fișierele .ombrix în {0}/: apar în dreapta."},  // 315
    {"{0} has no backup.", "{0} nu are copie de rezervă."},  // 316
    {"{0} is back.", "{0} s-a întors."},  // 317
    {"{0} is back as it was.", "{0} este din nou cum era."},  // 318
    {"{0}: backup restored. Again: an older one.", "{0}: copie restaurată. Din nou: una mai veche."},  // 319
    {"The file is listed on the right: two clicks make it this ombrix.", "Fișierul apare în dreapta: două clicuri îl fac acest pachet."},  // 320
    {"The ombrix has no place to delete.", "Pachetul nu are niciun loc de șters."},  // 321
    {"Delete the whole ombrix? Click again (Import brings it back).", "Ștergi tot pachetul? Apasă din nou (Importă îl aduce înapoi)."},  // 322
    {"The ombrix could not be kept first: nothing was deleted.", "Pachetul nu a putut fi păstrat întâi: nu s-a șters nimic."},  // 323
    {"Ombrix deleted, kept as {0} (Import brings it back).", "Pachet șters, păstrat ca {0} (Importă îl aduce înapoi)."},  // 324
    {"Click a place to bring back its backup.", "Alege un loc ca să-i readuci copia de rezervă."},  // 325
    {"Replace this ombrix with {0}? Click it again.", "Înlocuiești acest pachet cu {0}? Apasă-l din nou."},  // 326
    {"{0} is not a ombrix this game can read.", "{0} nu este un pachet pe care acest joc îl poate citi."},  // 327
    {"{0} place", "{0} loc"},  // 328
    {"{0} places", "{0} locuri|{0} de locuri"},  // 329
    {"{0}: {1} imported (Backups brings back the old ones).", "{0}: {1} importat (Copii aduce înapoi pe cele vechi)."},  // 330
    {"{0}: {1} and {2} (Pause > Record > Import) imported.", "{0}: {1} și {2} (Pauză > Înregistrează > Importă) importate."},  // 331
    {"{0} demo", "{0} demo"},  // 332
    {"{0} demos", "{0} demo-uri|{0} de demo-uri"},  // 333
    {"{0} deleted (Backups brings it back).", "{0} șters (Copii îl aduce înapoi)."},  // 334
    {" - Player {0}", " - Jucătorul {0}"},  // 335
    {"(click: name it)", "(clic: dă-i nume)"},  // 336
    {"New", "Nou"},  // 337
    {"Hub", "Hub"},  // 338
    {"Bonus", "Bonus"},  // 339
    {"Hub {0}", "Hub {0}"},  // 340
    {"Worlds (a click selects one)", "Lumi (un clic alege una)"},  // 341
    {"World {0}: its hub and missions", "Lumea {0}: hubul și misiunile ei"},  // 342
    {"Your own ombrix, played from the main menu's Ombrix button.", "Pachetul tău, jucat cu butonul Pachet din meniul principal."},  // 343
    {"Main hub: world signs 1-14 lead to the worlds.", "Hub principal: semnele de lume 1-14 duc la lumi."},  // 344
    {"World hub: mission signs 1-8, a door beside each but the first opens when the one before is won; the golden key ends the world. The return sign leads back.", "Hubul lumii: semnele de misiune 1-8, câte o ușă lângă fiecare, în afară de prima, se deschide când cea dinainte e câștigată; cheia de aur încheie lumea. Semnul de întoarcere duce înapoi."},  // 345
    {"Faint: not made yet; a click makes it. The bin deletes (two clicks); Backups brings it back.", "Estompat: încă nefăcut; un clic îl face. Coșul șterge (două clicuri); Copii îl aduce înapoi."},  // 346
    {"Import a ombrix", "Importă un pachet"},  // 347
    {"No .ombrix file to import yet.", "Încă niciun fișier .ombrix de importat."},  // 348
    {"Replace? Click again", "Înlocuiești? Apasă din nou"},  // 349
    {"Delete? Its bin again", "Ștergi? Din nou coșul"},  // 350
    {"Delete all? Again", "Ștergi tot? Din nou"},  // 351
    {"Delete ombrix", "Șterge pachetul"},  // 352
    {"Save", "Salvează"},  // 353
    {"Undo", "Anulează"},  // 354
    {"Redo", "Refă"},  // 355
    {"Select 3D", "Selecție 3D"},  // 356
    {"Remove", "Elimină"},  // 357
    {"Turn", "Rotește"},  // 358
    {"Variant", "Variantă"},  // 359
    {"Pick object", "Alege obiect"},  // 360
    {"Set end", "Fixează capăt"},  // 361
    {"Next field", "Câmpul următor"},  // 362
    {"Value +", "Valoare +"},  // 363
    {"Value -", "Valoare -"},  // 364
    {"Delete obj", "Șterge obiect"},  // 365
    {"Copy box", "Copiază cutia"},  // 366
    {"Paste", "Lipește"},  // 367
    {"Turn copy", "Rotește copia"},  // 368
    {"Mirror", "Oglindește"},  // 369
    {"Box fill", "Umple cutia"},  // 370
    {"Keep", "Păstrează"},  // 371
    {"Reset XYZ", "Resetează XYZ"},  // 372
    {"Stop", "Stop"},  // 373
    {"Close tools", "Închide uneltele"},  // 374
    {"Tools", "Unelte"},  // 375
    {"Move", "Mută"},  // 376
    {"Up", "Sus"},  // 377
    {"Down", "Jos"},  // 378
    {"Y: fly  A: click", "Y: zbor  A: clic"},  // 379
    {"Y: pointer  A: place  X: remove", "Y: cursor  A: pune  X: elimină"},  // 380
    {"PLACE", "PUNE"},  // 381
    {"Not yet implemented.", "Încă neimplementat."},  // 382
    {"{0} start X:{1} Y:{2} Z:{3}", "Start {0} X:{1} Y:{2} Z:{3}"},  // 383
    {"Red selection X:{0} Y:{1} Z:{2}", "Selecție roșie X:{0} Y:{1} Z:{2}"},  // 384
    {"{0} Mirvo: O turns, DEL removes", "Mirvo {0}: O rotește, DEL șterge"},  // 385
    {"NOT SAVED: the file on disk is unchanged", "NESALVAT: fișierul de pe disc e neschimbat"},  // 386
    {"Selection {0} x {1} x {2}: PLACE fills, remove clears, Cancel clears selection", "Selecție {0} x {1} x {2}: PUNE umple, elimină golește, Renunță anulează selecția"},  // 387
    {"Click where it goes (its end). ESC or a click on it: it stays.", "Apasă unde merge (capătul lui). ESC sau clic pe el: rămâne."},  // 388
    {"C again on the other corner: copied. ESC: cancel", "C din nou pe celălalt colț: copiat. ESC: anulare"},  // 389
    {"F again on the other corner: filled. ESC: cancel", "F din nou pe celălalt colț: umplut. ESC: anulare"},  // 390
    {", turned {0}", ", rotit {0}"},  // 391
    {", mirrored", ", oglindit"},  // 392
    {"PASTING {0}: a click stamps it at the red preview", "LIPIRE {0}: un clic o aplică la previzualizarea roșie"},  // 393
    {"CTRL+click: keeps what is under its air  Q: turn  X: mirror  P/ESC: stop", "CTRL+clic: păstrează ce e sub aerul ei  Q: rotește  X: oglindește  P/ESC: gata"},  // 394
    {"Copied {0}. P: paste it", "Copiat {0}. P: lipește"},  // 395
    {"LEFT CLICK/PLACE: cyan preview   DEL/MIDDLE: remove red selection", "CLIC STÂNGA/PUNE: previzualizare cyan   DEL/MIJLOC: elimină selecția roșie"},  // 396
    {"Click the block just placed again: its next variant", "Apasă din nou blocul abia pus: varianta lui următoare"},  // 397
    {"V: next variant of the aimed block   CTRL+click: no cycling", "V: varianta următoare a blocului țintit   CTRL+clic: fără ciclare"},  // 398
    {"O: turn the aimed tile, model, object or decor", "O: rotește dala, modelul, obiectul sau decorul țintit"},  // 399
    {"Lift or creature: place it, then click where it goes", "Lift sau creatură: pune-l, apoi apasă unde merge"},  // 400
    {"G: pick object/Mirvo start  T: object end  TAB +/-: values  DEL: remove", "G: alege obiect/startul lui Mirvo  T: capăt obiect  TAB +/-: valori  DEL: elimină"},  // 401
    {"F: box fill  ESC: cancel  U/R: undo/redo  ENTER: save", "F: umple cutia  ESC: anulare  U/R: anulează/refă  ENTER: salvează"},  // 402
    {"C C: copy a box (two corners)  P: paste it  Q: turn  X: mirror", "C C: copiază o cutie (două colțuri)  P: lipește  Q: rotește  X: oglindește"},  // 403
    {"M: music  ARROWS: background  RMB: look  WASD: fly  CTRL: up  SHIFT/Z: down", "M: muzică  SĂGEȚI: fundal  BDM: privire  WASD: zbor  CTRL: sus  SHIFT/Z: jos"},  // 404
    {"SPACE/PLACE: place   SHIFT + NUMPAD: extend a 3D selection", "SPAȚIU/PUNE: pune   SHIFT + NUMPAD: extinde o selecție 3D"},  // 405
    {"NUMPAD: fixed coordinate  NUMPAD5: aim again  H: hide keys", "NUMPAD: coordonată fixă  NUMPAD5: țintește din nou  H: ascunde tastele"},  // 406
    {"H: keys", "H: taste"},  // 407
    {"Language", "Limbă"},  // 408
};
const std::uint64_t kRomanianTranslationCount = kTranslationRowCount;

}  // namespace OmbrixDravlin::Game
