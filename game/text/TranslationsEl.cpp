#include "game/text/TranslationTables.h"

namespace OmbrixDravlin::Game {

// constinit: without it the compiler may fill this large table at start-up instead of at compile time.
constinit const TranslationRow kGreekTranslations[kTranslationRowCount] = {
    {"Import a demo: choose the file", "Εισαγωγή demo: διάλεξε το αρχείο"},  // 0
    {"Save the recording", "Αποθήκευση της εγγραφής"},  // 1
    {"Name it: Save keeps it in My recordings, Discard drops it.", "Ονόμασέ την: η Αποθήκευση την κρατά στις Εγγραφές μου, η Απόρριψη τη σβήνει."},  // 2
    {"Discard", "Απόρριψη"},  // 3
    {"Discard the recording? Press Discard again.", "Απόρριψη της εγγραφής; Πάτα ξανά Απόρριψη."},  // 4
    {"The recording was discarded.", "Η εγγραφή απορρίφθηκε."},  // 5
    {"The recording could not be saved.", "Η εγγραφή δεν αποθηκεύτηκε."},  // 6
    {"Saved in My recordings: {0}.", "Αποθηκεύτηκε στις Εγγραφές μου: {0}."},  // 7
    {"Recordings are made in a mission with Pause > Record and kept in My recordings.", "Οι εγγραφές γίνονται σε αποστολή με Παύση > Εγγραφή και μένουν στις Εγγραφές μου."},  // 8
    {"A recording of an older version cannot be a menu demo.", "Εγγραφή παλαιότερης έκδοσης δεν γίνεται demo μενού."},  // 9
    {"Add file", "Προσθήκη αρχείου"},  // 10
    {"Choose a recording first.", "Διάλεξε πρώτα μια εγγραφή."},  // 11
    {"Delete", "Διαγραφή"},  // 12
    {"Delete {0}? Press Delete again.", "Διαγραφή {0}; Πάτα ξανά Διαγραφή."},  // 13
    {"It is the file {0}.", "Είναι το αρχείο {0}."},  // 14
    {"It played differently than it was recorded.", "Παίχτηκε αλλιώς από ό,τι γράφτηκε."},  // 15
    {"Menu demo", "Demo μενού"},  // 16
    {"Menu demo: choose the position for {0}", "Demo μενού: διάλεξε τη θέση για {0}"},  // 17
    {"My recordings", "Οι εγγραφές μου"},  // 18
    {"My recordings, Export, Name or Original; record in a mission: Pause > Record.", "Οι εγγραφές μου, Εξαγωγή, Ονομασία ή Πρωτότυπο. Εγγραφή σε αποστολή: Παύση > Εγγραφή."},  // 19
    {"Recorded with an older version: it may play differently.", "Γράφτηκε σε παλαιότερη έκδοση: μπορεί να παίξει αλλιώς."},  // 20
    {"Rename", "Μετονομασία"},  // 21
    {"The recording could not be renamed. Use a name with a letter or digit.", "Η εγγραφή δεν μετονομάστηκε. Βάλε όνομα με γράμμα ή ψηφίο."},  // 22
    {"older version: may play differently", "παλαιότερη έκδοση: μπορεί να παίξει αλλιώς"},  // 23
    {"Play", "Παίξε"},  // 24
    {"Home", "Αρχική"},  // 25
    {"Back", "Πίσω"},  // 26
    {"Restart", "Επανεκκίνηση"},  // 27
    {"Continue", "Συνέχεια"},  // 28
    {"Setup", "Ρυθμίσεις"},  // 29
    {"Sound effects", "Ηχητικά εφέ"},  // 30
    {"Jump button on the right", "Κουμπί άλματος δεξιά"},  // 31
    {"Automatic zoom on action", "Αυτόματο ζουμ στη δράση"},  // 32
    {"Accelerometer", "Επιταχυνσιόμετρο"},  // 33
    {"{0} :\nErase progress", "{0}:\nΔιαγραφή προόδου"},  // 34
    {"Player {0}", "Παίκτης {0}"},  // 35
    {"Main gates : {0}/12", "Κύριες πύλες: {0}/12"},  // 36
    {"Secondary gates : {0}/52", "Δευτερεύουσες πύλες: {0}/52"},  // 37
    {"Mirvo : {0}", "Mirvo: {0}"},  // 38
    {" : {0} gate", ": {0} πύλη"},  // 39
    {" : {0} gates", ": {0} πύλες"},  // 40
    {"Ombrix", "Το Ombrix μου"},  // 41
    {"Help", "Βοήθεια"},  // 42
    {"Window", "Παράθυρο"},  // 43
    {"Fullscreen", "Πλήρης οθόνη"},  // 44
    {"Exit", "Έξοδος"},  // 45
    {"Demo", "Demo"},  // 46
    {"Demos", "Demo"},  // 47
    {"3D World", "3D Κόσμος"},  // 48
    {"Editor", "Επεξεργαστής"},  // 49
    {"Loading", "Φόρτωση"},  // 50
    {"Record", "Εγγραφή"},  // 51
    {"Original", "Πρωτότυπο"},  // 52
    {"Nickname", "Ψευδώνυμο"},  // 53
    {"Music", "Μουσική"},  // 54
    {"Sensitivity", "Ευαισθησία"},  // 55
    {"3D terrain", "3D έδαφος"},  // 56
    {"3D effects\n{0}", "3D εφέ\n{0}"},  // 57
    {"Off", "Κλειστό"},  // 58
    {"Low", "Χαμηλή"},  // 59
    {"Medium", "Μεσαία"},  // 60
    {"High", "Υψηλή"},  // 61
    {"Ultra", "Ultra"},  // 62
    {"Frame rate: {0} fps", "Ρυθμός καρέ: {0} fps"},  // 63
    {"Auto", "Αυτόματα"},  // 64
    {"Textures: {0}\n(next start)", "Υφές: {0}\n(επόμενη έναρξη)"},  // 65
    {"Fire", "Βολή"},  // 66
    {"Thank you for playing Ombrix Dravlin!", "Ευχαριστούμε που έπαιξες Ombrix Dravlin!"},  // 67
    {"We hope Mirvo's ombrix was as much fun to play as to build.", "Ελπίζουμε να χάρηκες το ombrix του Mirvo όσο κι εμείς φτιάχνοντάς το."},  // 68
    {"Made by the Ombrix Dravlin team.", "Από την ομάδα του Ombrix Dravlin."},  // 69
    {"A key, a click or a button closes the game.", "Ένα πλήκτρο, ένα κλικ ή ένα κουμπί κλείνει το παιχνίδι."},  // 70
    {"Ombrix Dravlin - Controls", "Ombrix Dravlin - Χειρισμός"},  // 71
    {"KEYBOARD", "ΠΛΗΚΤΡΟΛΟΓΙΟ"},  // 72
    {"GAMEPAD", "ΧΕΙΡΙΣΤΗΡΙΟ"},  // 73
    {"MOUSE", "ΠΟΝΤΙΚΙ"},  // 74
    {"W / Up: walk forward", "W / Πάνω: περπάτα μπροστά"},  // 75
    {"A D / Left Right: turn", "A D / Αριστερά Δεξιά: στροφή"},  // 76
    {"S / Down: turn around, then walk", "S / Κάτω: γύρνα πίσω και περπάτα"},  // 77
    {"Left Ctrl: jump / helicopter up", "Αριστερό Ctrl: άλμα / ελικόπτερο πάνω"},  // 78
    {"Space: action / enter / leave", "Διάστημα: δράση / μπες / βγες"},  // 79
    {"F: vehicle glue; Ctrl: tank glue", "F: κόλλα οχήματος, Ctrl: κόλλα τανκ"},  // 80
    {"X / Right Ctrl: back up", "X / Δεξί Ctrl: όπισθεν"},  // 81
    {"Left Shift: crouch / dive", "Αριστερό Shift: σκύψε / βούτα"},  // 82
    {"Crouch + S / Down: pull crate", "Σκύψε + S / Κάτω: τράβα κιβώτιο"},  // 83
    {"Right Shift: look / helicopter up", "Δεξί Shift: κοίτα / ελικόπτερο πάνω"},  // 84
    {"Esc: pause / continue", "Esc: παύση / συνέχεια"},  // 85
    {"Enter: Play / Continue", "Enter: Παίξε / Συνέχεια"},  // 86
    {"F1: show / hide this help", "F1: εμφάνιση / απόκρυψη βοήθειας"},  // 87
    {"F3: first / third person", "F3: πρώτο / τρίτο πρόσωπο"},  // 88
    {"F11: full screen", "F11: πλήρης οθόνη"},  // 89
    {"F5 / F4 / F6: speed 1x / 1.5x / 2x", "F5 / F4 / F6: ταχύτητα 1x / 1,5x / 2x"},  // 90
    {"Tab: slow / normal speed", "Tab: αργή / κανονική ταχύτητα"},  // 91
    {"F12: cheat menu", "F12: μενού κόλπων"},  // 92
    {"F7 / F8: faster (quick cheat)", "F7 / F8: πιο γρήγορα (γρήγορο κόλπο)"},  // 93
    {"Left stick / D-pad: walk, turn", "Αριστερός μοχλός / D-pad: βάδισμα, στροφή"},  // 94
    {"Down: turn around, then walk", "Κάτω: γύρνα πίσω και περπάτα"},  // 95
    {"A: jump / helicopter up", "A: άλμα / ελικόπτερο πάνω"},  // 96
    {"A: Play / Continue in menus", "A: Παίξε / Συνέχεια στα μενού"},  // 97
    {"B / X: action / enter / leave", "B / X: δράση / μπες / βγες"},  // 98
    {"LT (1 s): cheat keyboard", "LT (1 s): πληκτρολόγιο κόλπων"},  // 99
    {"RT: vehicle glue shot / drop", "RT: βολή κόλλας οχήματος / άφησε"},  // 100
    {"RB: back up", "RB: όπισθεν"},  // 101
    {"LB: crouch / dive", "LB: σκύψε / βούτα"},  // 102
    {"LB + Down: pull crate", "LB + Κάτω: τράβα κιβώτιο"},  // 103
    {"Y: look up", "Y: κοίτα πάνω"},  // 104
    {"Start / Back: pause / continue", "Start / Back: παύση / συνέχεια"},  // 105
    {"Left click: menu buttons", "Αριστερό κλικ: κουμπιά μενού"},  // 106
    {"Hold left + drag: look around", "Κράτα αριστερό + σύρε: κοίτα γύρω"},  // 107
    {"Walking returns the camera", "Το βάδισμα επαναφέρει την κάμερα"},  // 108
    {"Touch Fire: tank / helicopter glue", "Άγγιξε Βολή: κόλλα τανκ / ελικοπτέρου"},  // 109
    {"Touch controls: touch screens only", "Χειρισμός αφής: μόνο οθόνες αφής"},  // 110
    {"Type help: cheats explained", "Γράψε help: εξήγηση κόλπων"},  // 111
    {"Cheats disabled", "Χωρίς κόλπα"},  // 112
    {"[Close]", "[Κλείσιμο]"},  // 113
    {"Game paused - F1 or Esc to close", "Παύση παιχνιδιού - F1 ή Esc για κλείσιμο"},  // 114
    {"Name: {0}", "Όνομα: {0}"},  // 115
    {"Delete it? Click its bin again.", "Διαγραφή; Κλικ ξανά στον κάδο."},  // 116
    {"Export", "Εξαγωγή"},  // 117
    {"Import", "Εισαγωγή"},  // 118
    {"Name", "Ονομασία"},  // 119
    {"Shift", "Shift"},  // 120
    {"Del", "Del"},  // 121
    {"Space", "Διάστημα"},  // 122
    {"Cancel", "Άκυρο"},  // 123
    {"Version {0}", "Έκδοση {0}"},  // 124
    {"Message", "Μήνυμα"},  // 125
    {"Sure?", "Σίγουρα;"},  // 126
    {"REC", "REC"},  // 127
    {"Nickname:  {0}", "Ψευδώνυμο:  {0}"},  // 128
    {"Shown in the menu and in the network game. Empty: {0}.", "Φαίνεται στο μενού και στο δικτυακό παιχνίδι. Κενό: {0}."},  // 129
    {"OK or Enter keeps it, Cancel or Escape leaves it as it was.", "OK ή Enter το κρατά, Άκυρο ή Escape το αφήνει όπως ήταν."},  // 130
    {"{0}'s nickname", "{0}: ψευδώνυμο"},  // 131
    {"Watching {0}  ({1} life)", "Παρακολουθείς: {0}  ({1} ζωή)"},  // 132
    {"Watching {0}  ({1} lives)", "Παρακολουθείς: {0}  ({1} ζωές)"},  // 133
    {"Left / right: another player.  Space: the results.", "Αριστερά / δεξιά: άλλος παίκτης.  Διάστημα: αποτελέσματα."},  // 134
    {"The others play on: time left {0} (the host waits for the end).", "Οι άλλοι συνεχίζουν: απομένουν {0} (ο οικοδεσπότης περιμένει το τέλος)."},  // 135
    {"Not created: {0}", "Δεν δημιουργήθηκε: {0}"},  // 136
    {"Mission {0}: the world as shipped again.", "Αποστολή {0}: ο αρχικός κόσμος ξανά."},  // 137
    {"Mission {0}: the world as shipped from the next start.", "Αποστολή {0}: ο αρχικός κόσμος από την επόμενη έναρξη."},  // 138
    {"Recorded", "Εγγραφή"},  // 139
    {"Shipped", "Αρχικό"},  // 140
    {"Empty", "Κενό"},  // 141
    {"Ombrix {0}", "Ombrix: αποστολή {0}"},  // 142
    {"Mission {0}", "Αποστολή {0}"},  // 143
    {"(unplayable)", "(δεν παίζεται)"},  // 144
    {"Click a position to export its demo.", "Κλικ σε θέση για εξαγωγή του demo της."},  // 145
    {"Click a recorded position to name its demo.", "Κλικ σε θέση με εγγραφή για ονομασία του demo της."},  // 146
    {"Position {0} plays its shipped demo again.", "Η θέση {0} παίζει ξανά το αρχικό της demo."},  // 147
    {"Type its name or use the keys: OK keeps it, Cancel leaves it.", "Γράψε όνομα ή χρησιμοποίησε τα πλήκτρα: OK το κρατά, Άκυρο το αφήνει."},  // 148
    {"Position {0}: a name needs a letter or a digit; it was left as it was.", "Θέση {0}: το όνομα θέλει γράμμα ή ψηφίο, έμεινε όπως ήταν."},  // 149
    {"Position {0} is named {1}.", "Η θέση {0} ονομάστηκε {1}."},  // 150
    {"Position {0} could not be named.", "Η θέση {0} δεν ονομάστηκε."},  // 151
    {"Name the demo in position {0}", "Ονομασία του demo στη θέση {0}"},  // 152
    {"Name a demo: choose its position", "Ονομασία demo: διάλεξε θέση"},  // 153
    {"Export a demo: choose its position", "Εξαγωγή demo: διάλεξε θέση"},  // 154
    {"The demo positions", "Οι θέσεις demo"},  // 155
    {"Record a demo: choose its position", "Εγγραφή demo: διάλεξε θέση"},  // 156
    {"Put .odemo files in {0}/ to import them.", "Βάλε αρχεία .odemo στο {0}/ για εισαγωγή."},  // 157
    {"ombrix {0}, {1} s", "ombrix: αποστολή {0}, {1} s"},  // 158
    {"mission {0}, {1} s", "αποστολή {0}, {1} s"},  // 159
    {"Choose a .odemo file: it is listed here.", "Διάλεξε αρχείο .odemo: εμφανίζεται εδώ."},  // 160
    {"Position {0} has no recording of yours to name.", "Η θέση {0} δεν έχει δική σου εγγραφή για ονομασία."},  // 161
    {"The recording in position {0} cannot be read.", "Η εγγραφή στη θέση {0} δεν διαβάζεται."},  // 162
    {"Position {0} has no demo to export.", "Η θέση {0} δεν έχει demo για εξαγωγή."},  // 163
    {"Demo {0} exported: downloaded as {1}.", "Demo {0}: εξήχθη, λήψη ως {1}."},  // 164
    {"Demo {0} exported to {1}.", "Demo {0}: εξήχθη στο {1}."},  // 165
    {"{0} cannot be imported: {1}.", "Το {0} δεν εισάγεται: {1}."},  // 166
    {"Position {0} plays {1} now.", "Η θέση {0} παίζει τώρα {1}."},  // 167
    {"The demo could not be recorded.", "Η εγγραφή του demo απέτυχε."},  // 168
    {"missing", "λείπει"},  // 169
    {"damaged or not a demo", "χαλασμένο ή όχι demo"},  // 170
    {"another demo format", "άλλη μορφή demo"},  // 171
    {"recorded with another simulation revision", "γράφτηκε με άλλη έκδοση προσομοίωσης"},  // 172
    {"its world is missing", "λείπει ο κόσμος του"},  // 173
    {"plays from its own world copy", "παίζει από δικό του αντίγραφο κόσμου"},  // 174
    {"its world has changed", "ο κόσμος του άλλαξε"},  // 175
    {"unknown", "άγνωστο"},  // 176
    {"Multiplayer", "Πολλοί παίκτες"},  // 177
    {"Yellow", "Κίτρινο"},  // 178
    {"Orange", "Πορτοκαλί"},  // 179
    {"Blue", "Μπλε"},  // 180
    {"Green", "Πράσινο"},  // 181
    {"Available games on the network :", "Διαθέσιμα παιχνίδια στο δίκτυο:"},  // 182
    {"Join selected game", "Μπες στο επιλεγμένο"},  // 183
    {"New game", "Νέο παιχνίδι"},  // 184
    {"Update list", "Ανανέωση λίστας"},  // 185
    {"Player list :", "Λίστα παικτών:"},  // 186
    {"Chat zone :", "Συνομιλία:"},  // 187
    {"Send message", "Αποστολή μηνύματος"},  // 188
    {"Ready ?", "Έτοιμος;"},  // 189
    {"Congratulations, you won, you're the only survivor!", "Συγχαρητήρια, κέρδισες, είσαι ο μόνος επιζών!"},  // 190
    {"<<<<    P A U S E    >>>>", "<<<<    Π Α Υ Σ Η    >>>>"},  // 191
    {"Time is up !", "Τέλος χρόνου!"},  // 192
    {"Time is up ! You won: the most lives left.", "Τέλος χρόνου! Κέρδισες: οι περισσότερες ζωές."},  // 193
    {"Time is up ! You share the first place.", "Τέλος χρόνου! Μοιράζεστε την πρώτη θέση."},  // 194
    {"Server: none", "Διακομιστής: κανένας"},  // 195
    {"Host address: none", "Διεύθυνση οικοδεσπότη: καμία"},  // 196
    {"Mission #{0}", "Αποστολή {0}"},  // 197
    {"{0} has left the game ...", "{0}: έφυγε από το παιχνίδι ..."},  // 198
    {"{0} has been just knocked out ...", "{0}: μόλις αποκλείστηκε ..."},  // 199
    {"{0} has no life left !", "{0}: δεν έμεινε ζωή!"},  // 200
    {"{0} has only one more life left !", "{0}: μόνο μία ζωή ακόμα!"},  // 201
    {"{0} has {1} lives left !", "{0}: {1} ζωές ακόμα!"},  // 202
    {"{0} got {1} !", "{0}: χτύπησε {1}!"},  // 203
    {"You got {0} !", "Χτύπησες {0}!"},  // 204
    {"{0} got you !", "{0}: σε χτύπησε!"},  // 205
    {"My world {0}", "Ο κόσμος μου {0}"},  // 206
    {"This version has no network game.", "Αυτή η έκδοση δεν έχει δικτυακό παιχνίδι."},  // 207
    {"No multiplayer world is installed.", "Δεν εγκαταστάθηκε κόσμος πολλών παικτών."},  // 208
    {"Not a server: {0} ({1}).", "Όχι διακομιστής: {0} ({1})."},  // 209
    {"Say:  {0}", "Πες:  {0}"},  // 210
    {"Time left {0}", "Απομένουν {0}"},  // 211
    {"the host does not answer", "ο οικοδεσπότης δεν απαντά"},  // 212
    {"The game did not take us (full, or another version).", "Το παιχνίδι δεν μας δέχτηκε (γεμάτο ή άλλη έκδοση)."},  // 213
    {"The network game ended: {0}.", "Το δικτυακό παιχνίδι τελείωσε: {0}."},  // 214
    {"Server:  {0}", "Διακομιστής:  {0}"},  // 215
    {"The gamer services server for internet games: its name or address, :port if not 47831.", "Διακομιστής υπηρεσιών παικτών για διαδικτυακά παιχνίδια: όνομα ή διεύθυνση, :θύρα αν όχι 47831."},  // 216
    {"Empty: none. OK keeps it; the game uses it from its next start.", "Κενό: κανένας. OK τον κρατά, ισχύει από την επόμενη έναρξη."},  // 217
    {"Host address:  {0}", "Διεύθυνση οικοδεσπότη:  {0}"},  // 218
    {"Its IP address or name (192.168.1.20, a ZeroTier address, a router's address).", "Η IP ή το όνομά του (192.168.1.20, διεύθυνση ZeroTier, διεύθυνση δρομολογητή)."},  // 219
    {"Empty: the local network only. OK keeps it.", "Κενό: μόνο το τοπικό δίκτυο. OK την κρατά."},  // 220
    {"You play as {0}.", "Παίζεις ως {0}."},  // 221
    {"Signing in as {0} ...", "Σύνδεση ως {0} ..."},  // 222
    {"Server: {0}", "Διακομιστής: {0}"},  // 223
    {"Sign in at the server", "Σύνδεση στον διακομιστή"},  // 224
    {"Internet games (local: here)", "Διαδικτυακά παιχνίδια (τοπικά: εδώ)"},  // 225
    {"Local games (internet: here)", "Τοπικά παιχνίδια (διαδικτυακά: εδώ)"},  // 226
    {"Host address: {0}", "Διεύθυνση οικοδεσπότη: {0}"},  // 227
    {"Available games on the internet :", "Διαθέσιμα παιχνίδια στο διαδίκτυο:"},  // 228
    {"No game found yet. Make a new one, or wait for one.", "Δεν βρέθηκε παιχνίδι ακόμα. Φτιάξε νέο ή περίμενε."},  // 229
    {"World: {0}", "Κόσμος: {0}"},  // 230
    {"Receiving the host's world ... {0} %", "Λήψη του κόσμου του οικοδεσπότη ... {0} %"},  // 231
    {"  (host)", "  (οικοδεσπότης)"},  // 232
    {"  (you)", "  (εσύ)"},  // 233
    {"playing", "παίζει"},  // 234
    {"Ready", "Έτοιμος"},  // 235
    {"1st", "1ος"},  // 236
    {"2nd", "2ος"},  // 237
    {"3rd", "3ος"},  // 238
    {"4th", "4ος"},  // 239
    {"Lives: {0}", "Ζωές: {0}"},  // 240
    {"Time limit: none", "Όριο χρόνου: κανένα"},  // 241
    {"Time limit: {0} min", "Όριο χρόνου: {0} λεπτά"},  // 242
    {"Waiting for the host ...", "Αναμονή οικοδεσπότη ..."},  // 243
    {"Start when every player is ready (two at least).", "Έναρξη όταν όλοι είναι έτοιμοι (τουλάχιστον δύο)."},  // 244
    {"Colour", "Χρώμα"},  // 245
    {"Start", "Έναρξη"},  // 246
    {"Leave", "Αποχώρηση"},  // 247
    {"Not an address: {0} ({1}).", "Όχι διεύθυνση: {0} ({1})."},  // 248
    {"Games are searched on the local network.", "Αναζήτηση παιχνιδιών στο τοπικό δίκτυο."},  // 249
    {"Games are searched at {0} too.", "Αναζήτηση παιχνιδιών και στο {0}."},  // 250
    {"Games on the internet, through the server.", "Παιχνίδια στο διαδίκτυο, μέσω του διακομιστή."},  // 251
    {"Games on the local network.", "Παιχνίδια στο τοπικό δίκτυο."},  // 252
    {"Could not join that game.", "Η σύνδεση στο παιχνίδι απέτυχε."},  // 253
    {"The world {0} could not be started.", "Ο κόσμος {0} δεν ξεκίνησε."},  // 254
    {"Mission #{0} could not be started.", "Η αποστολή {0} δεν ξεκίνησε."},  // 255
    {"Back in the match !", "Ξανά στον αγώνα!"},  // 256
    {"{0} kill, ", "{0} χτύπημα, "},  // 257
    {"{0} kills, ", "{0} χτυπήματα, "},  // 258
    {"{0} death", "{0} θάνατος"},  // 259
    {"{0} deaths", "{0} θάνατοι"},  // 260
    {"{0} could not be read.", "{0}: αδύνατη η ανάγνωση."},  // 261
    {"{0} is back !", "{0}: επέστρεψε!"},  // 262
    {"No server: the local network only (from the next start).", "Χωρίς διακομιστή: μόνο τοπικό δίκτυο (από την επόμενη έναρξη)."},  // 263
    {"The server {0} is used from the game's next start.", "Ο διακομιστής {0} ισχύει από την επόμενη έναρξη."},  // 264
    {"the host left", "ο οικοδεσπότης έφυγε"},  // 265
    {"removed by the host", "αποβλήθηκε"},  // 266
    {"signed out", "αποσυνδέθηκε"},  // 267
    {"the connection was lost", "η σύνδεση χάθηκε"},  // 268
    {"the network could not start: {0}", "το δίκτυο δεν ξεκίνησε: {0}"},  // 269
    {"no sign-in: {0}", "χωρίς σύνδεση: {0}"},  // 270
    {"no search: {0}", "χωρίς αναζήτηση: {0}"},  // 271
    {"search failed: {0}", "η αναζήτηση απέτυχε: {0}"},  // 272
    {"the game could not be created: {0}", "το παιχνίδι δεν δημιουργήθηκε: {0}"},  // 273
    {"could not join: {0}", "αποτυχία σύνδεσης: {0}"},  // 274
    {"this build has no network game", "αυτή η έκδοση δεν έχει δικτυακό παιχνίδι"},  // 275
    {"Main hub", "Κύριος κόμβος"},  // 276
    {"Bonus world", "Κόσμος μπόνους"},  // 277
    {"World {0}", "Κόσμος {0}"},  // 278
    {"World {0}, mission {1}", "Κόσμος {0}, αποστολή {1}"},  // 279
    {"World {0} could not be exported.", "Ο κόσμος {0} δεν εξήχθη."},  // 280
    {"Slot {0} has no world.", "Η υποδοχή {0} δεν έχει κόσμο."},  // 281
    {"World {0} exported: downloaded as {1}.", "Κόσμος {0}: εξήχθη, λήψη ως {1}."},  // 282
    {"World {0} exported to {1}.", "Κόσμος {0}: εξήχθη στο {1}."},  // 283
    {"World {0} has no backup.", "Ο κόσμος {0} δεν έχει αντίγραφο."},  // 284
    {"World {0} is back as it was.", "Ο κόσμος {0} επανήλθε όπως ήταν."},  // 285
    {"World {0}: backup restored. Again: an older one.", "Κόσμος {0}: έγινε επαναφορά. Ξανά: παλαιότερο."},  // 286
    {"Imported: on the right; a click copies it into a slot.", "Εισαγμένο: δεξιά. Ένα κλικ το αντιγράφει σε υποδοχή."},  // 287
    {"Click a world to bring back its backup.", "Κλικ σε κόσμο για επαναφορά του αντιγράφου του."},  // 288
    {"Click a world to export it.", "Κλικ σε κόσμο για εξαγωγή του."},  // 289
    {"Choose a .vwr file: it is listed on the right.", "Διάλεξε αρχείο .vwr: εμφανίζεται δεξιά."},  // 290
    {"Put .vwr files in {0}/: they are listed on the right.", "Βάλε αρχεία .vwr στο {0}/: εμφανίζονται δεξιά."},  // 291
    {"World {0} deleted (Backups brings it back).", "Ο κόσμος {0} διαγράφηκε (τα Αντίγραφα τον επαναφέρουν)."},  // 292
    {"3D World Editor - Player {0}", "Επεξεργαστής 3D κόσμου - Παίκτης {0}"},  // 293
    {"New world", "Νέος κόσμος"},  // 294
    {"Delete?", "Διαγραφή;"},  // 295
    {"Restore", "Επαναφορά"},  // 296
    {"No backup", "Χωρίς αντίγραφο"},  // 297
    {"Backups", "Αντίγραφα"},  // 298
    {"Other worlds", "Άλλοι κόσμοι"},  // 299
    {"(no free slot)", "(καμία κενή υποδοχή)"},  // 300
    {"(click: copy to a slot)", "(κλικ: αντιγραφή σε υποδοχή)"},  // 301
    {"Delete {0}? Click its bin again.", "Διαγραφή {0}; Κλικ ξανά στον κάδο."},  // 302
    {"{0} could not be deleted.", "{0}: η διαγραφή απέτυχε."},  // 303
    {"{0} deleted.", "{0}: διαγράφηκε."},  // 304
    {"Type its name or use the keys: OK keeps it, Cancel leaves it as it was.", "Γράψε όνομα ή χρησιμοποίησε τα πλήκτρα: OK το κρατά, Άκυρο το αφήνει όπως ήταν."},  // 305
    {"The ombrix has no name now.", "Το ombrix δεν έχει πια όνομα."},  // 306
    {"Named {0}.", "Ονομάστηκε {0}."},  // 307
    {"The name could not be kept.", "Το όνομα δεν κρατήθηκε."},  // 308
    {"Nothing to export: the ombrix has no place yet.", "Τίποτα για εξαγωγή: το ombrix δεν έχει ακόμα θέσεις."},  // 309
    {" ({0} demo with it)", " (με {0} demo)"},  // 310
    {" ({0} demos with it)", " (με {0} demo)"},  // 311
    {"Ombrix exported: downloaded as {0}{1}.", "Το ombrix εξήχθη: λήψη ως {0}{1}."},  // 312
    {"Ombrix exported to {0}{1}.", "Το ombrix εξήχθη στο {0}{1}."},  // 313
    {"Choose a .ombrix file: it is listed on the right.", "Διάλεξε αρχείο .ombrix: εμφανίζεται δεξιά."},  // 314
    {"Put .ombrix files in {0}/: they are listed on the right.", "Βάλε αρχεία .ombrix στο {0}/: εμφανίζονται δεξιά."},  // 315
    {"{0} has no backup.", "{0}: χωρίς αντίγραφο."},  // 316
    {"{0} is back.", "{0}: επανήλθε."},  // 317
    {"{0} is back as it was.", "{0}: επανήλθε όπως ήταν."},  // 318
    {"{0}: backup restored. Again: an older one.", "{0}: έγινε επαναφορά. Ξανά: παλαιότερο."},  // 319
    {"The file is listed on the right: two clicks make it this ombrix.", "Το αρχείο είναι δεξιά: δύο κλικ το κάνουν αυτό το ombrix."},  // 320
    {"The ombrix has no place to delete.", "Το ombrix δεν έχει θέση για διαγραφή."},  // 321
    {"Delete the whole ombrix? Click again (Import brings it back).", "Διαγραφή όλου του ombrix; Κλικ ξανά (η Εισαγωγή το επαναφέρει)."},  // 322
    {"The ombrix could not be kept first: nothing was deleted.", "Το ombrix δεν φυλάχτηκε πρώτα: δεν διαγράφηκε τίποτα."},  // 323
    {"Ombrix deleted, kept as {0} (Import brings it back).", "Το ombrix διαγράφηκε, φυλάχτηκε ως {0} (η Εισαγωγή το επαναφέρει)."},  // 324
    {"Click a place to bring back its backup.", "Κλικ σε θέση για επαναφορά του αντιγράφου της."},  // 325
    {"Replace this ombrix with {0}? Click it again.", "Αντικατάσταση αυτού του ombrix με {0}; Κλικ ξανά."},  // 326
    {"{0} is not a ombrix this game can read.", "Το {0} δεν είναι ombrix που διαβάζει το παιχνίδι."},  // 327
    {"{0} place", "{0} θέση"},  // 328
    {"{0} places", "{0} θέσεις"},  // 329
    {"{0}: {1} imported (Backups brings back the old ones).", "{0}: εισήχθη {1} (τα Αντίγραφα επαναφέρουν τα παλιά)."},  // 330
    {"{0}: {1} and {2} (Pause > Record > Import) imported.", "{0}: εισήχθησαν {1} και {2} (Παύση > Εγγραφή > Εισαγωγή)."},  // 331
    {"{0} demo", "{0} demo"},  // 332
    {"{0} demos", "{0} demo"},  // 333
    {"{0} deleted (Backups brings it back).", "{0}: διαγράφηκε (τα Αντίγραφα το επαναφέρουν)."},  // 334
    {" - Player {0}", " - Παίκτης {0}"},  // 335
    {"(click: name it)", "(κλικ: ονομασία)"},  // 336
    {"New", "Νέο"},  // 337
    {"Hub", "Κόμβος"},  // 338
    {"Bonus", "Μπόνους"},  // 339
    {"Hub {0}", "Κόμβος {0}"},  // 340
    {"Worlds (a click selects one)", "Κόσμοι (ένα κλικ επιλέγει)"},  // 341
    {"World {0}: its hub and missions", "Κόσμος {0}: ο κόμβος και οι αποστολές του"},  // 342
    {"Your own ombrix, played from the main menu's Ombrix button.", "Το δικό σου ombrix, παίζεται με το κουμπί Το Ombrix μου στο κύριο μενού."},  // 343
    {"Main hub: world signs 1-14 lead to the worlds.", "Κύριος κόμβος: οι πινακίδες 1-14 οδηγούν στους κόσμους."},  // 344
    {"World hub: mission signs 1-8, a door beside each but the first opens when the one before is won; the golden key ends the world. The return sign leads back.", "Κόμβος κόσμου: πινακίδες αποστολών 1-8. Η πόρτα δίπλα σε καθεμία, εκτός της πρώτης, ανοίγει όταν κερδηθεί η προηγούμενη. Το χρυσό κλειδί τελειώνει τον κόσμο. Η πινακίδα επιστροφής οδηγεί πίσω."},  // 345
    {"Faint: not made yet; a click makes it. The bin deletes (two clicks); Backups brings it back.", "Αχνό: δεν έχει φτιαχτεί ακόμα, ένα κλικ το φτιάχνει. Ο κάδος διαγράφει (δύο κλικ). Τα Αντίγραφα το επαναφέρουν."},  // 346
    {"Import a ombrix", "Εισαγωγή ombrix"},  // 347
    {"No .ombrix file to import yet.", "Κανένα αρχείο .ombrix για εισαγωγή ακόμα."},  // 348
    {"Replace? Click again", "Αντικατάσταση; Κλικ ξανά"},  // 349
    {"Delete? Its bin again", "Διαγραφή; Κάδος ξανά"},  // 350
    {"Delete all? Again", "Διαγραφή όλων; Ξανά"},  // 351
    {"Delete ombrix", "Διαγραφή ombrix"},  // 352
    {"Save", "Αποθήκευση"},  // 353
    {"Undo", "Αναίρεση"},  // 354
    {"Redo", "Επανάληψη"},  // 355
    {"Select 3D", "Επιλογή 3D"},  // 356
    {"Remove", "Αφαίρεση"},  // 357
    {"Turn", "Στροφή"},  // 358
    {"Variant", "Παραλλαγή"},  // 359
    {"Pick object", "Επιλογή αντικ."},  // 360
    {"Set end", "Ορισμός τέλους"},  // 361
    {"Next field", "Επόμενο πεδίο"},  // 362
    {"Value +", "Τιμή +"},  // 363
    {"Value -", "Τιμή -"},  // 364
    {"Delete obj", "Διαγραφή αντ."},  // 365
    {"Copy box", "Αντιγραφή κουτιού"},  // 366
    {"Paste", "Επικόλληση"},  // 367
    {"Turn copy", "Στροφή αντιγρ."},  // 368
    {"Mirror", "Καθρέφτης"},  // 369
    {"Box fill", "Γέμισμα κουτιού"},  // 370
    {"Keep", "Κράτα"},  // 371
    {"Reset XYZ", "Μηδενισμός XYZ"},  // 372
    {"Stop", "Διακοπή"},  // 373
    {"Close tools", "Κλείσιμο εργαλείων"},  // 374
    {"Tools", "Εργαλεία"},  // 375
    {"Move", "Μετακίνηση"},  // 376
    {"Up", "Πάνω"},  // 377
    {"Down", "Κάτω"},  // 378
    {"Y: fly  A: click", "Y: πτήση  A: κλικ"},  // 379
    {"Y: pointer  A: place  X: remove", "Y: δείκτης  A: τοποθέτηση  X: αφαίρεση"},  // 380
    {"PLACE", "ΒΑΛΕ"},  // 381
    {"Not yet implemented.", "Δεν υλοποιήθηκε ακόμα."},  // 382
    {"{0} start X:{1} Y:{2} Z:{3}", "{0}: αρχή X:{1} Y:{2} Z:{3}"},  // 383
    {"Red selection X:{0} Y:{1} Z:{2}", "Κόκκινη επιλογή X:{0} Y:{1} Z:{2}"},  // 384
    {"{0} Mirvo: O turns, DEL removes", "{0} Mirvo: O στρέφει, DEL αφαιρεί"},  // 385
    {"NOT SAVED: the file on disk is unchanged", "ΔΕΝ ΑΠΟΘΗΚΕΥΤΗΚΕ: το αρχείο στον δίσκο δεν άλλαξε"},  // 386
    {"Selection {0} x {1} x {2}: PLACE fills, remove clears, Cancel clears selection", "Επιλογή {0} x {1} x {2}: ΒΑΛΕ γεμίζει, αφαίρεση αδειάζει, Άκυρο καθαρίζει την επιλογή"},  // 387
    {"Click where it goes (its end). ESC or a click on it: it stays.", "Κλικ εκεί που πάει (το τέλος του). ESC ή κλικ πάνω του: μένει."},  // 388
    {"C again on the other corner: copied. ESC: cancel", "C ξανά στην άλλη γωνία: αντιγράφηκε. ESC: άκυρο"},  // 389
    {"F again on the other corner: filled. ESC: cancel", "F ξανά στην άλλη γωνία: γέμισε. ESC: άκυρο"},  // 390
    {", turned {0}", ", στροφή {0}"},  // 391
    {", mirrored", ", κατοπτρισμένο"},  // 392
    {"PASTING {0}: a click stamps it at the red preview", "ΕΠΙΚΟΛΛΗΣΗ {0}: ένα κλικ το σφραγίζει στην κόκκινη προεπισκόπηση"},  // 393
    {"CTRL+click: keeps what is under its air  Q: turn  X: mirror  P/ESC: stop", "CTRL+κλικ: κρατά ό,τι είναι κάτω από τον αέρα του  Q: στροφή  X: καθρέφτης  P/ESC: τέλος"},  // 394
    {"Copied {0}. P: paste it", "Αντιγράφηκε {0}. P: επικόλληση"},  // 395
    {"LEFT CLICK/PLACE: cyan preview   DEL/MIDDLE: remove red selection", "ΑΡΙΣΤΕΡΟ ΚΛΙΚ/ΒΑΛΕ: κυανή προεπισκόπηση   DEL/ΜΕΣΑΙΟ: αφαίρεση κόκκινης επιλογής"},  // 396
    {"Click the block just placed again: its next variant", "Κλικ ξανά στο μόλις τοποθετημένο μπλοκ: η επόμενη παραλλαγή του"},  // 397
    {"V: next variant of the aimed block   CTRL+click: no cycling", "V: επόμενη παραλλαγή του στοχευμένου μπλοκ   CTRL+κλικ: χωρίς εναλλαγή"},  // 398
    {"O: turn the aimed tile, model, object or decor", "O: στροφή στοχευμένου πλακιδίου, μοντέλου, αντικειμένου ή διακόσμου"},  // 399
    {"Lift or creature: place it, then click where it goes", "Ανελκυστήρας ή πλάσμα: βάλ' το, μετά κλικ εκεί που πάει"},  // 400
    {"G: pick object/Mirvo start  T: object end  TAB +/-: values  DEL: remove", "G: επιλογή αντικειμένου/αρχής Mirvo  T: τέλος αντικειμένου  TAB +/-: τιμές  DEL: αφαίρεση"},  // 401
    {"F: box fill  ESC: cancel  U/R: undo/redo  ENTER: save", "F: γέμισμα κουτιού  ESC: άκυρο  U/R: αναίρεση/επανάληψη  ENTER: αποθήκευση"},  // 402
    {"C C: copy a box (two corners)  P: paste it  Q: turn  X: mirror", "C C: αντιγραφή κουτιού (δύο γωνίες)  P: επικόλληση  Q: στροφή  X: καθρέφτης"},  // 403
    {"M: music  ARROWS: background  RMB: look  WASD: fly  CTRL: up  SHIFT/Z: down", "M: μουσική  ΒΕΛΑΚΙΑ: φόντο  ΔΕΞΙ ΚΛΙΚ: κοίτα  WASD: πτήση  CTRL: πάνω  SHIFT/Z: κάτω"},  // 404
    {"SPACE/PLACE: place   SHIFT + NUMPAD: extend a 3D selection", "ΔΙΑΣΤΗΜΑ/ΒΑΛΕ: τοποθέτηση   SHIFT + NUMPAD: επέκταση 3D επιλογής"},  // 405
    {"NUMPAD: fixed coordinate  NUMPAD5: aim again  H: hide keys", "NUMPAD: σταθερή συντεταγμένη  NUMPAD5: νέα στόχευση  H: απόκρυψη πλήκτρων"},  // 406
    {"H: keys", "H: πλήκτρα"},  // 407
    {"Language", "Γλώσσα"},  // 408
};
const std::uint64_t kGreekTranslationCount = kTranslationRowCount;

}  // namespace OmbrixDravlin::Game
