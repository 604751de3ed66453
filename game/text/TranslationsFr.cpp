#include "game/text/TranslationTables.h"

namespace OmbrixDravlin::Game {

constinit const TranslationRow kFrenchTranslations[kTranslationRowCount] = {
    {"Import a demo: choose the file", "Importer une démo : choisis le fichier"},  // 0
    {"Save the recording", "Sauvegarder l'enregistrement"},  // 1
    {"Name it: Save keeps it in My recordings, Discard drops it.", "Nomme-le : Enregistrer le garde dans Mes enregistrements, Jeter le supprime."},  // 2
    {"Discard", "Jeter"},  // 3
    {"Discard the recording? Press Discard again.", "Jeter l'enregistrement ? Appuie encore sur Jeter."},  // 4
    {"The recording was discarded.", "L'enregistrement a été jeté."},  // 5
    {"The recording could not be saved.", "L'enregistrement n'a pas pu être sauvegardé."},  // 6
    {"Saved in My recordings: {0}.", "Sauvegardé dans Mes enregistrements : {0}."},  // 7
    {"Recordings are made in a mission with Pause > Record and kept in My recordings.", "On enregistre en mission avec Pause > Enregistrer ; tout va dans Mes enregistrements."},  // 8
    {"A recording of an older version cannot be a menu demo.", "L'enregistrement d'une ancienne version ne peut pas être une démo du menu."},  // 9
    {"Add file", "Ajouter un fichier"},  // 10
    {"Choose a recording first.", "Choisis d'abord un enregistrement."},  // 11
    {"Delete", "Supprimer"},  // 12
    {"Delete {0}? Press Delete again.", "Supprimer {0} ? Appuie encore sur Supprimer."},  // 13
    {"It is the file {0}.", "C'est le fichier {0}."},  // 14
    {"It played differently than it was recorded.", "La lecture a différé de l'enregistrement."},  // 15
    {"Menu demo", "Démo du menu"},  // 16
    {"Menu demo: choose the position for {0}", "Démo du menu : choisis la position de {0}"},  // 17
    {"My recordings", "Mes enregistrements"},  // 18
    {"My recordings, Export, Name or Original; record in a mission: Pause > Record.", "Mes enregistrements, Exporter, Nommer ou Original ; enregistre en mission : Pause > Enregistrer."},  // 19
    {"Recorded with an older version: it may play differently.", "Enregistré avec une ancienne version : la lecture peut différer."},  // 20
    {"Rename", "Renommer"},  // 21
    {"The recording could not be renamed. Use a name with a letter or digit.", "L'enregistrement n'a pas pu être renommé. Utilise un nom avec une lettre ou un chiffre."},  // 22
    {"older version: may play differently", "ancienne version : lecture peut-être différente"},  // 23
    {"Play", "Jouer"},  // 24
    {"Home", "Accueil"},  // 25
    {"Back", "Retour"},  // 26
    {"Restart", "Recommencer"},  // 27
    {"Continue", "Continuer"},  // 28
    {"Setup", "Réglages"},  // 29
    {"Sound effects", "Effets sonores"},  // 30
    {"Jump button on the right", "Bouton de saut à droite"},  // 31
    {"Automatic zoom on action", "Zoom automatique sur l'action"},  // 32
    {"Accelerometer", "Accéléromètre"},  // 33
    {"{0} :\nErase progress", "{0} :\nEffacer la progression"},  // 34
    {"Player {0}", "Joueur {0}"},  // 35
    {"Main gates : {0}/12", "Portes principales : {0}/12"},  // 36
    {"Secondary gates : {0}/52", "Portes secondaires : {0}/52"},  // 37
    {"Mirvo : {0}", "Mirvo : {0}"},  // 38
    {" : {0} gate", " : {0} porte"},  // 39
    {" : {0} gates", " : {0} portes"},  // 40
    {"Ombrix", "Univers"},  // 41
    {"Help", "Aide"},  // 42
    {"Window", "Fenêtre"},  // 43
    {"Fullscreen", "Plein écran"},  // 44
    {"Exit", "Quitter"},  // 45
    {"Demo", "Démo"},  // 46
    {"Demos", "Démos"},  // 47
    {"3D World", "Monde 3D"},  // 48
    {"Editor", "Éditeur"},  // 49
    {"Loading", "Chargement"},  // 50
    {"Record", "Enregistrer"},  // 51
    {"Original", "Original"},  // 52
    {"Nickname", "Pseudo"},  // 53
    {"Music", "Musique"},  // 54
    {"Sensitivity", "Sensibilité"},  // 55
    {"3D terrain", "Terrain 3D"},  // 56
    {"3D effects\n{0}", "Effets 3D\n{0}"},  // 57
    {"Off", "Désactivés"},  // 58
    {"Low", "Faibles"},  // 59
    {"Medium", "Moyens"},  // 60
    {"High", "Élevés"},  // 61
    {"Ultra", "Ultra"},  // 62
    {"Frame rate: {0} fps", "Images par seconde : {0}"},  // 63
    {"Auto", "Auto"},  // 64
    {"Textures: {0}\n(next start)", "Textures : {0}\n(prochain démarrage)"},  // 65
    {"Fire", "Tirer"},  // 66
    {"Thank you for playing Ombrix Dravlin!", "Merci d'avoir joué à Ombrix Dravlin !"},  // 67
    {"We hope Mirvo's ombrix was as much fun to play as to build.", "On espère que l'univers de Mirvo a été aussi amusant à jouer qu'à construire."},  // 68
    {"Made by the Ombrix Dravlin team.", "Réalisé par l'équipe d'Ombrix Dravlin."},  // 69
    {"A key, a click or a button closes the game.", "Une touche, un clic ou un bouton ferme le jeu."},  // 70
    {"Ombrix Dravlin - Controls", "Ombrix Dravlin - Commandes"},  // 71
    {"KEYBOARD", "CLAVIER"},  // 72
    {"GAMEPAD", "MANETTE"},  // 73
    {"MOUSE", "SOURIS"},  // 74
    {"W / Up: walk forward", "W / Haut : avancer"},  // 75
    {"A D / Left Right: turn", "A D / Gauche Droite : tourner"},  // 76
    {"S / Down: turn around, then walk", "S / Bas : faire demi-tour, puis avancer"},  // 77
    {"Left Ctrl: jump / helicopter up", "Ctrl gauche : sauter / monter en hélicoptère"},  // 78
    {"Space: action / enter / leave", "Espace : action / entrer / sortir"},  // 79
    {"F: vehicle glue; Ctrl: tank glue", "F : colle du véhicule ; Ctrl : colle du char"},  // 80
    {"X / Right Ctrl: back up", "X / Ctrl droit : reculer"},  // 81
    {"Left Shift: crouch / dive", "Maj gauche : s'accroupir / plonger"},  // 82
    {"Crouch + S / Down: pull crate", "Accroupi + S / Bas : tirer la caisse"},  // 83
    {"Right Shift: look / helicopter up", "Maj droite : regarder / monter en hélicoptère"},  // 84
    {"Esc: pause / continue", "Échap : pause / continuer"},  // 85
    {"Enter: Play / Continue", "Entrée : Jouer / Continuer"},  // 86
    {"F1: show / hide this help", "F1 : afficher / masquer cette aide"},  // 87
    {"F3: first / third person", "F3 : première / troisième personne"},  // 88
    {"F11: full screen", "F11 : plein écran"},  // 89
    {"F5 / F4 / F6: speed 1x / 1.5x / 2x", "F5 / F4 / F6 : vitesse 1x / 1,5x / 2x"},  // 90
    {"Tab: slow / normal speed", "Tab : vitesse lente / normale"},  // 91
    {"F12: cheat menu", "F12 : menu de triche"},  // 92
    {"F7 / F8: faster (quick cheat)", "F7 / F8 : plus vite (triche rapide)"},  // 93
    {"Left stick / D-pad: walk, turn", "Stick gauche / croix : marcher, tourner"},  // 94
    {"Down: turn around, then walk", "Bas : faire demi-tour, puis avancer"},  // 95
    {"A: jump / helicopter up", "A : sauter / monter en hélicoptère"},  // 96
    {"A: Play / Continue in menus", "A : Jouer / Continuer dans les menus"},  // 97
    {"B / X: action / enter / leave", "B / X : action / entrer / sortir"},  // 98
    {"LT (1 s): cheat keyboard", "LT (1 s) : clavier de triche"},  // 99
    {"RT: vehicle glue shot / drop", "RT : tir de colle du véhicule / lâcher"},  // 100
    {"RB: back up", "RB : reculer"},  // 101
    {"LB: crouch / dive", "LB : s'accroupir / plonger"},  // 102
    {"LB + Down: pull crate", "LB + Bas : tirer la caisse"},  // 103
    {"Y: look up", "Y : regarder en haut"},  // 104
    {"Start / Back: pause / continue", "Start / Back : pause / continuer"},  // 105
    {"Left click: menu buttons", "Clic gauche : boutons des menus"},  // 106
    {"Hold left + drag: look around", "Maintenir gauche + glisser : regarder autour"},  // 107
    {"Walking returns the camera", "Marcher recentre la caméra"},  // 108
    {"Touch Fire: tank / helicopter glue", "Bouton Tirer : colle du char / de l'hélicoptère"},  // 109
    {"Touch controls: touch screens only", "Commandes tactiles : écrans tactiles seulement"},  // 110
    {"Type help: cheats explained", "Tape help : les triches expliquées"},  // 111
    {"Cheats disabled", "Triches désactivées"},  // 112
    {"[Close]", "[Fermer]"},  // 113
    {"Game paused - F1 or Esc to close", "Jeu en pause - F1 ou Échap pour fermer"},  // 114
    {"Name: {0}", "Nom : {0}"},  // 115
    {"Delete it? Click its bin again.", "La supprimer ? Clique encore sur sa corbeille."},  // 116
    {"Export", "Exporter"},  // 117
    {"Import", "Importer"},  // 118
    {"Name", "Nommer"},  // 119
    {"Shift", "Maj"},  // 120
    {"Del", "Suppr"},  // 121
    {"Space", "Espace"},  // 122
    {"Cancel", "Annuler"},  // 123
    {"Version {0}", "Version {0}"},  // 124
    {"Message", "Message"},  // 125
    {"Sure?", "Sûr ?"},  // 126
    {"REC", "REC"},  // 127
    {"Nickname:  {0}", "Pseudo :  {0}"},  // 128
    {"Shown in the menu and in the network game. Empty: {0}.", "Affiché dans le menu et dans la partie en réseau. Vide : {0}."},  // 129
    {"OK or Enter keeps it, Cancel or Escape leaves it as it was.", "OK ou Entrée le garde, Annuler ou Échap le laisse tel quel."},  // 130
    {"{0}'s nickname", "Pseudo de {0}"},  // 131
    {"Watching {0}  ({1} life)", "Tu regardes {0}  ({1} vie)"},  // 132
    {"Watching {0}  ({1} lives)", "Tu regardes {0}  ({1} vies)"},  // 133
    {"Left / right: another player.  Space: the results.", "Gauche / droite : un autre joueur.  Espace : les résultats."},  // 134
    {"The others play on: time left {0} (the host waits for the end).", "Les autres continuent : temps restant {0} (l'hôte attend la fin)."},  // 135
    {"Not created: {0}", "Non créé : {0}"},  // 136
    {"Mission {0}: the world as shipped again.", "Mission {0} : le monde d'origine est rétabli."},  // 137
    {"Mission {0}: the world as shipped from the next start.", "Mission {0} : le monde d'origine dès le prochain démarrage."},  // 138
    {"Recorded", "Enregistrée"},  // 139
    {"Shipped", "D'origine"},  // 140
    {"Empty", "Vide"},  // 141
    {"Ombrix {0}", "Univers {0}"},  // 142
    {"Mission {0}", "Mission {0}"},  // 143
    {"(unplayable)", "(injouable)"},  // 144
    {"Click a position to export its demo.", "Clique sur une position pour exporter sa démo."},  // 145
    {"Click a recorded position to name its demo.", "Clique sur une position enregistrée pour nommer sa démo."},  // 146
    {"Position {0} plays its shipped demo again.", "La position {0} rejoue sa démo d'origine."},  // 147
    {"Type its name or use the keys: OK keeps it, Cancel leaves it.", "Tape son nom ou utilise les touches : OK le garde, Annuler le laisse."},  // 148
    {"Position {0}: a name needs a letter or a digit; it was left as it was.", "Position {0} : un nom doit avoir une lettre ou un chiffre ; rien n'a changé."},  // 149
    {"Position {0} is named {1}.", "La position {0} s'appelle {1}."},  // 150
    {"Position {0} could not be named.", "La position {0} n'a pas pu être nommée."},  // 151
    {"Name the demo in position {0}", "Nomme la démo de la position {0}"},  // 152
    {"Name a demo: choose its position", "Nommer une démo : choisis sa position"},  // 153
    {"Export a demo: choose its position", "Exporter une démo : choisis sa position"},  // 154
    {"The demo positions", "Les positions des démos"},  // 155
    {"Record a demo: choose its position", "Enregistrer une démo : choisis sa position"},  // 156
    {"Put .odemo files in {0}/ to import them.", "Mets des fichiers .odemo dans {0}/ pour les importer."},  // 157
    {"ombrix {0}, {1} s", "univers {0}, {1} s"},  // 158
    {"mission {0}, {1} s", "mission {0}, {1} s"},  // 159
    {"Choose a .odemo file: it is listed here.", "Choisis un fichier .odemo : il est listé ici."},  // 160
    {"Position {0} has no recording of yours to name.", "La position {0} n'a aucun enregistrement de toi à nommer."},  // 161
    {"The recording in position {0} cannot be read.", "L'enregistrement de la position {0} est illisible."},  // 162
    {"Position {0} has no demo to export.", "La position {0} n'a pas de démo à exporter."},  // 163
    {"Demo {0} exported: downloaded as {1}.", "Démo {0} exportée : téléchargée sous {1}."},  // 164
    {"Demo {0} exported to {1}.", "Démo {0} exportée vers {1}."},  // 165
    {"{0} cannot be imported: {1}.", "{0} ne peut pas être importé : {1}."},  // 166
    {"Position {0} plays {1} now.", "La position {0} joue maintenant {1}."},  // 167
    {"The demo could not be recorded.", "La démo n'a pas pu être enregistrée."},  // 168
    {"missing", "introuvable"},  // 169
    {"damaged or not a demo", "endommagé ou pas une démo"},  // 170
    {"another demo format", "autre format de démo"},  // 171
    {"recorded with another simulation revision", "enregistré avec une autre révision de la simulation"},  // 172
    {"its world is missing", "son monde est introuvable"},  // 173
    {"plays from its own world copy", "joue sa propre copie du monde"},  // 174
    {"its world has changed", "son monde a changé"},  // 175
    {"unknown", "inconnu"},  // 176
    {"Multiplayer", "Multijoueur"},  // 177
    {"Yellow", "Jaune"},  // 178
    {"Orange", "Orange"},  // 179
    {"Blue", "Bleu"},  // 180
    {"Green", "Vert"},  // 181
    {"Available games on the network :", "Parties disponibles sur le réseau :"},  // 182
    {"Join selected game", "Rejoindre la partie choisie"},  // 183
    {"New game", "Nouvelle partie"},  // 184
    {"Update list", "Actualiser la liste"},  // 185
    {"Player list :", "Liste des joueurs :"},  // 186
    {"Chat zone :", "Zone de discussion :"},  // 187
    {"Send message", "Envoyer le message"},  // 188
    {"Ready ?", "Prêt ?"},  // 189
    {"Congratulations, you won, you're the only survivor!", "Bravo, tu as gagné, tu es le seul survivant !"},  // 190
    {"<<<<    P A U S E    >>>>", "<<<<    P A U S E    >>>>"},  // 191
    {"Time is up !", "Temps écoulé !"},  // 192
    {"Time is up ! You won: the most lives left.", "Temps écoulé ! Tu as gagné : le plus de vies restantes."},  // 193
    {"Time is up ! You share the first place.", "Temps écoulé ! Tu partages la première place."},  // 194
    {"Server: none", "Serveur : aucun"},  // 195
    {"Host address: none", "Adresse de l'hôte : aucune"},  // 196
    {"Mission #{0}", "Mission #{0}"},  // 197
    {"{0} has left the game ...", "{0} a quitté la partie ..."},  // 198
    {"{0} has been just knocked out ...", "{0} vient d'être éliminé ..."},  // 199
    {"{0} has no life left !", "{0} n'a plus de vie !"},  // 200
    {"{0} has only one more life left !", "Il ne reste qu'une vie à {0} !"},  // 201
    {"{0} has {1} lives left !", "Il reste {1} vies à {0} !"},  // 202
    {"{0} got {1} !", "{0} a eu {1} !"},  // 203
    {"You got {0} !", "Tu as eu {0} !"},  // 204
    {"{0} got you !", "{0} t'a eu !"},  // 205
    {"My world {0}", "Mon monde {0}"},  // 206
    {"This version has no network game.", "Cette version n'a pas de jeu en réseau."},  // 207
    {"No multiplayer world is installed.", "Aucun monde multijoueur n'est installé."},  // 208
    {"Not a server: {0} ({1}).", "Pas un serveur : {0} ({1})."},  // 209
    {"Say:  {0}", "Dis :  {0}"},  // 210
    {"Time left {0}", "Temps restant {0}"},  // 211
    {"the host does not answer", "l'hôte ne répond pas"},  // 212
    {"The game did not take us (full, or another version).", "La partie ne nous a pas acceptés (pleine, ou autre version)."},  // 213
    {"The network game ended: {0}.", "La partie en réseau est finie : {0}."},  // 214
    {"Server:  {0}", "Serveur :  {0}"},  // 215
    {"The gamer services server for internet games: its name or address, :port if not 47831.", "Le serveur des services de jeu pour internet : son nom ou son adresse, :port si ce n'est pas 47831."},  // 216
    {"Empty: none. OK keeps it; the game uses it from its next start.", "Vide : aucun. OK le garde ; le jeu l'utilise dès son prochain démarrage."},  // 217
    {"Host address:  {0}", "Adresse de l'hôte :  {0}"},  // 218
    {"Its IP address or name (192.168.1.20, a ZeroTier address, a router's address).", "Son adresse IP ou son nom (192.168.1.20, une adresse ZeroTier, l'adresse d'un routeur)."},  // 219
    {"Empty: the local network only. OK keeps it.", "Vide : le réseau local seulement. OK le garde."},  // 220
    {"You play as {0}.", "Tu joues en tant que {0}."},  // 221
    {"Signing in as {0} ...", "Connexion en tant que {0} ..."},  // 222
    {"Server: {0}", "Serveur : {0}"},  // 223
    {"Sign in at the server", "Se connecter au serveur"},  // 224
    {"Internet games (local: here)", "Parties internet (locales : ici)"},  // 225
    {"Local games (internet: here)", "Parties locales (internet : ici)"},  // 226
    {"Host address: {0}", "Adresse de l'hôte : {0}"},  // 227
    {"Available games on the internet :", "Parties disponibles sur internet :"},  // 228
    {"No game found yet. Make a new one, or wait for one.", "Aucune partie trouvée. Crées-en une, ou attends-en une."},  // 229
    {"World: {0}", "Monde : {0}"},  // 230
    {"Receiving the host's world ... {0} %", "Réception du monde de l'hôte ... {0} %"},  // 231
    {"  (host)", "  (hôte)"},  // 232
    {"  (you)", "  (toi)"},  // 233
    {"playing", "en jeu"},  // 234
    {"Ready", "Prêt"},  // 235
    {"1st", "1er"},  // 236
    {"2nd", "2e"},  // 237
    {"3rd", "3e"},  // 238
    {"4th", "4e"},  // 239
    {"Lives: {0}", "Vies : {0}"},  // 240
    {"Time limit: none", "Limite de temps : aucune"},  // 241
    {"Time limit: {0} min", "Limite de temps : {0} min"},  // 242
    {"Waiting for the host ...", "En attente de l'hôte ..."},  // 243
    {"Start when every player is ready (two at least).", "Lance quand tous les joueurs sont prêts (deux au moins)."},  // 244
    {"Colour", "Couleur"},  // 245
    {"Start", "Lancer"},  // 246
    {"Leave", "Quitter"},  // 247
    {"Not an address: {0} ({1}).", "Pas une adresse : {0} ({1})."},  // 248
    {"Games are searched on the local network.", "Les parties sont cherchées sur le réseau local."},  // 249
    {"Games are searched at {0} too.", "Les parties sont aussi cherchées sur {0}."},  // 250
    {"Games on the internet, through the server.", "Parties sur internet, via le serveur."},  // 251
    {"Games on the local network.", "Parties sur le réseau local."},  // 252
    {"Could not join that game.", "Impossible de rejoindre cette partie."},  // 253
    {"The world {0} could not be started.", "Le monde {0} n'a pas pu démarrer."},  // 254
    {"Mission #{0} could not be started.", "La mission #{0} n'a pas pu démarrer."},  // 255
    {"Back in the match !", "De retour dans le match !"},  // 256
    {"{0} kill, ", "{0} victime, "},  // 257
    {"{0} kills, ", "{0} victimes, "},  // 258
    {"{0} death", "{0} mort"},  // 259
    {"{0} deaths", "{0} morts"},  // 260
    {"{0} could not be read.", "{0} n'a pas pu être lu."},  // 261
    {"{0} is back !", "{0} est de retour !"},  // 262
    {"No server: the local network only (from the next start).", "Pas de serveur : le réseau local seulement (au prochain démarrage)."},  // 263
    {"The server {0} is used from the game's next start.", "Le serveur {0} sera utilisé au prochain démarrage du jeu."},  // 264
    {"the host left", "l'hôte est parti"},  // 265
    {"removed by the host", "exclu par l'hôte"},  // 266
    {"signed out", "déconnecté"},  // 267
    {"the connection was lost", "la connexion a été perdue"},  // 268
    {"the network could not start: {0}", "le réseau n'a pas pu démarrer : {0}"},  // 269
    {"no sign-in: {0}", "pas de connexion : {0}"},  // 270
    {"no search: {0}", "pas de recherche : {0}"},  // 271
    {"search failed: {0}", "échec de la recherche : {0}"},  // 272
    {"the game could not be created: {0}", "la partie n'a pas pu être créée : {0}"},  // 273
    {"could not join: {0}", "impossible de rejoindre : {0}"},  // 274
    {"this build has no network game", "cette version n'a pas de jeu en réseau"},  // 275
    {"Main hub", "Hub principal"},  // 276
    {"Bonus world", "Monde bonus"},  // 277
    {"World {0}", "Monde {0}"},  // 278
    {"World {0}, mission {1}", "Monde {0}, mission {1}"},  // 279
    {"World {0} could not be exported.", "Le monde {0} n'a pas pu être exporté."},  // 280
    {"Slot {0} has no world.", "L'emplacement {0} n'a pas de monde."},  // 281
    {"World {0} exported: downloaded as {1}.", "Monde {0} exporté : téléchargé sous {1}."},  // 282
    {"World {0} exported to {1}.", "Monde {0} exporté vers {1}."},  // 283
    {"World {0} has no backup.", "Le monde {0} n'a pas de sauvegarde."},  // 284
    {"World {0} is back as it was.", "Le monde {0} est revenu tel qu'il était."},  // 285
    {"World {0}: backup restored. Again: an older one.", "Monde {0} : sauvegarde restaurée. Encore : une plus ancienne."},  // 286
    {"Imported: on the right; a click copies it into a slot.", "Importés : à droite ; un clic copie le monde dans un emplacement."},  // 287
    {"Click a world to bring back its backup.", "Clique sur un monde pour ramener sa sauvegarde."},  // 288
    {"Click a world to export it.", "Clique sur un monde pour l'exporter."},  // 289
    {"Choose a .vwr file: it is listed on the right.", "Choisis un fichier .vwr : il est listé à droite."},  // 290
    {"Put .vwr files in {0}/: they are listed on the right.", "Mets des fichiers .vwr dans {0}/ : ils sont listés à droite."},  // 291
    {"World {0} deleted (Backups brings it back).", "Monde {0} supprimé (Sauvegardes le ramène)."},  // 292
    {"3D World Editor - Player {0}", "Éditeur de monde 3D - Joueur {0}"},  // 293
    {"New world", "Nouveau monde"},  // 294
    {"Delete?", "Supprimer ?"},  // 295
    {"Restore", "Restaurer"},  // 296
    {"No backup", "Aucune sauvegarde"},  // 297
    {"Backups", "Sauvegardes"},  // 298
    {"Other worlds", "Autres mondes"},  // 299
    {"(no free slot)", "(aucun emplacement libre)"},  // 300
    {"(click: copy to a slot)", "(clic : copier dans un emplacement)"},  // 301
    {"Delete {0}? Click its bin again.", "Supprimer {0} ? Clique encore sur sa corbeille."},  // 302
    {"{0} could not be deleted.", "{0} n'a pas pu être supprimé."},  // 303
    {"{0} deleted.", "{0} supprimé."},  // 304
    {"Type its name or use the keys: OK keeps it, Cancel leaves it as it was.", "Tape son nom ou utilise les touches : OK le garde, Annuler le laisse tel quel."},  // 305
    {"The ombrix has no name now.", "L'univers n'a plus de nom."},  // 306
    {"Named {0}.", "Nommé {0}."},  // 307
    {"The name could not be kept.", "Le nom n'a pas pu être gardé."},  // 308
    {"Nothing to export: the ombrix has no place yet.", "Rien à exporter : l'univers n'a encore aucun lieu."},  // 309
    {" ({0} demo with it)", " (avec {0} démo)"},  // 310
    {" ({0} demos with it)", " (avec {0} démos)"},  // 311
    {"Ombrix exported: downloaded as {0}{1}.", "Univers exporté : téléchargé sous {0}{1}."},  // 312
    {"Ombrix exported to {0}{1}.", "Univers exporté vers {0}{1}."},  // 313
    {"Choose a .ombrix file: it is listed on the right.", "Choisis un fichier .ombrix : il est listé à droite."},  // 314
    {"Put .ombrix files in {0}/: they are listed on the right.", "Mets des fichiers .ombrix dans {0}/ : ils sont listés à droite."},  // 315
    {"{0} has no backup.", "{0} n'a pas de sauvegarde."},  // 316
    {"{0} is back.", "{0} est revenu."},  // 317
    {"{0} is back as it was.", "{0} est revenu tel qu'il était."},  // 318
    {"{0}: backup restored. Again: an older one.", "{0} : sauvegarde restaurée. Encore : une plus ancienne."},  // 319
    {"The file is listed on the right: two clicks make it this ombrix.", "Le fichier est listé à droite : deux clics en font cet univers."},  // 320
    {"The ombrix has no place to delete.", "L'univers n'a aucun lieu à supprimer."},  // 321
    {"Delete the whole ombrix? Click again (Import brings it back).", "Supprimer tout l'univers ? Clique encore (Importer le ramène)."},  // 322
    {"The ombrix could not be kept first: nothing was deleted.", "L'univers n'a pas pu être gardé d'abord : rien n'a été supprimé."},  // 323
    {"Ombrix deleted, kept as {0} (Import brings it back).", "Univers supprimé, gardé sous {0} (Importer le ramène)."},  // 324
    {"Click a place to bring back its backup.", "Clique sur un lieu pour ramener sa sauvegarde."},  // 325
    {"Replace this ombrix with {0}? Click it again.", "Remplacer cet univers par {0} ? Clique encore dessus."},  // 326
    {"{0} is not a ombrix this game can read.", "{0} n'est pas un univers que ce jeu sait lire."},  // 327
    {"{0} place", "{0} lieu"},  // 328
    {"{0} places", "{0} lieux"},  // 329
    {"{0}: {1} imported (Backups brings back the old ones).", "{0} : {1} importé (Sauvegardes ramène les anciens)."},  // 330
    {"{0}: {1} and {2} (Pause > Record > Import) imported.", "{0} : {1} et {2} (Pause > Enregistrer > Importer) importés."},  // 331
    {"{0} demo", "{0} démo"},  // 332
    {"{0} demos", "{0} démos"},  // 333
    {"{0} deleted (Backups brings it back).", "{0} supprimé (Sauvegardes le ramène)."},  // 334
    {" - Player {0}", " - Joueur {0}"},  // 335
    {"(click: name it)", "(clic : le nommer)"},  // 336
    {"New", "Nouveau"},  // 337
    {"Hub", "Hub"},  // 338
    {"Bonus", "Bonus"},  // 339
    {"Hub {0}", "Hub {0}"},  // 340
    {"Worlds (a click selects one)", "Mondes (un clic en choisit un)"},  // 341
    {"World {0}: its hub and missions", "Monde {0} : son hub et ses missions"},  // 342
    {"Your own ombrix, played from the main menu's Ombrix button.", "Ton propre univers, joué depuis le bouton Univers du menu principal."},  // 343
    {"Main hub: world signs 1-14 lead to the worlds.", "Hub principal : les panneaux 1-14 mènent aux mondes."},  // 344
    {"World hub: mission signs 1-8, a door beside each but the first opens when the one before is won; the golden key ends the world. The return sign leads back.", "Hub de monde : panneaux de mission 1-8 ; la porte de chacun sauf le premier s'ouvre quand le précédent est gagné ; la clé d'or finit le monde. Le panneau retour ramène en arrière."},  // 345
    {"Faint: not made yet; a click makes it. The bin deletes (two clicks); Backups brings it back.", "Pâle : pas encore créé ; un clic le crée. La corbeille supprime (deux clics) ; Sauvegardes le ramène."},  // 346
    {"Import a ombrix", "Importer un univers"},  // 347
    {"No .ombrix file to import yet.", "Aucun fichier .ombrix à importer pour l'instant."},  // 348
    {"Replace? Click again", "Remplacer ? Clique encore"},  // 349
    {"Delete? Its bin again", "Supprimer ? Encore sa corbeille"},  // 350
    {"Delete all? Again", "Tout supprimer ? Encore"},  // 351
    {"Delete ombrix", "Supprimer l'univers"},  // 352
    {"Save", "Enregistrer"},  // 353
    {"Undo", "Défaire"},  // 354
    {"Redo", "Refaire"},  // 355
    {"Select 3D", "Sélection 3D"},  // 356
    {"Remove", "Retirer"},  // 357
    {"Turn", "Tourner"},  // 358
    {"Variant", "Variante"},  // 359
    {"Pick object", "Choisir objet"},  // 360
    {"Set end", "Fixer la fin"},  // 361
    {"Next field", "Champ suivant"},  // 362
    {"Value +", "Valeur +"},  // 363
    {"Value -", "Valeur -"},  // 364
    {"Delete obj", "Suppr. objet"},  // 365
    {"Copy box", "Copier zone"},  // 366
    {"Paste", "Coller"},  // 367
    {"Turn copy", "Tourner copie"},  // 368
    {"Mirror", "Miroir"},  // 369
    {"Box fill", "Remplir zone"},  // 370
    {"Keep", "Garder"},  // 371
    {"Reset XYZ", "Réinit. XYZ"},  // 372
    {"Stop", "Stop"},  // 373
    {"Close tools", "Fermer outils"},  // 374
    {"Tools", "Outils"},  // 375
    {"Move", "Déplacer"},  // 376
    {"Up", "Monter"},  // 377
    {"Down", "Descendre"},  // 378
    {"Y: fly  A: click", "Y : voler  A : cliquer"},  // 379
    {"Y: pointer  A: place  X: remove", "Y : pointeur  A : poser  X : retirer"},  // 380
    {"PLACE", "POSER"},  // 381
    {"Not yet implemented.", "Pas encore disponible."},  // 382
    {"{0} start X:{1} Y:{2} Z:{3}", "Départ {0} X:{1} Y:{2} Z:{3}"},  // 383
    {"Red selection X:{0} Y:{1} Z:{2}", "Sélection rouge X:{0} Y:{1} Z:{2}"},  // 384
    {"{0} Mirvo: O turns, DEL removes", "Mirvo {0} : O tourne, DEL supprime"},  // 385
    {"NOT SAVED: the file on disk is unchanged", "NON ENREGISTRÉ : le fichier sur le disque n'a pas changé"},  // 386
    {"Selection {0} x {1} x {2}: PLACE fills, remove clears, Cancel clears selection", "Sélection {0} x {1} x {2} : POSER remplit, retirer vide, Annuler vide la sélection"},  // 387
    {"Click where it goes (its end). ESC or a click on it: it stays.", "Clique là où il va (sa fin). ESC ou un clic dessus : il reste."},  // 388
    {"C again on the other corner: copied. ESC: cancel", "C encore sur l'autre coin : copié. ESC : annuler"},  // 389
    {"F again on the other corner: filled. ESC: cancel", "F encore sur l'autre coin : rempli. ESC : annuler"},  // 390
    {", turned {0}", ", tourné {0}"},  // 391
    {", mirrored", ", en miroir"},  // 392
    {"PASTING {0}: a click stamps it at the red preview", "COLLAGE {0} : un clic le pose sur l'aperçu rouge"},  // 393
    {"CTRL+click: keeps what is under its air  Q: turn  X: mirror  P/ESC: stop", "CTRL+clic : garde ce qui est sous son air  Q : tourner  X : miroir  P/ESC : arrêter"},  // 394
    {"Copied {0}. P: paste it", "Copié {0}. P : le coller"},  // 395
    {"LEFT CLICK/PLACE: cyan preview   DEL/MIDDLE: remove red selection", "CLIC GAUCHE/POSER : aperçu cyan   DEL/MILIEU : retirer la sélection rouge"},  // 396
    {"Click the block just placed again: its next variant", "Clique encore le bloc juste posé : sa variante suivante"},  // 397
    {"V: next variant of the aimed block   CTRL+click: no cycling", "V : variante suivante du bloc visé   CTRL+clic : sans cycle"},  // 398
    {"O: turn the aimed tile, model, object or decor", "O : tourner la tuile, le modèle, l'objet ou le décor visé"},  // 399
    {"Lift or creature: place it, then click where it goes", "Ascenseur ou créature : pose-le, puis clique là où il va"},  // 400
    {"G: pick object/Mirvo start  T: object end  TAB +/-: values  DEL: remove", "G : choisir objet/départ Mirvo  T : fin d'objet  TAB +/- : valeurs  DEL : retirer"},  // 401
    {"F: box fill  ESC: cancel  U/R: undo/redo  ENTER: save", "F : remplir zone  ESC : annuler  U/R : défaire/refaire  ENTRÉE : enregistrer"},  // 402
    {"C C: copy a box (two corners)  P: paste it  Q: turn  X: mirror", "C C : copier une zone (deux coins)  P : la coller  Q : tourner  X : miroir"},  // 403
    {"M: music  ARROWS: background  RMB: look  WASD: fly  CTRL: up  SHIFT/Z: down", "M : musique  FLÈCHES : fond  CLIC DROIT : vue  WASD : voler  CTRL : haut  SHIFT/Z : bas"},  // 404
    {"SPACE/PLACE: place   SHIFT + NUMPAD: extend a 3D selection", "ESPACE/POSER : poser   SHIFT + PAVÉ NUM : étendre une sélection 3D"},  // 405
    {"NUMPAD: fixed coordinate  NUMPAD5: aim again  H: hide keys", "PAVÉ NUM : coordonnée fixe  PAVÉ NUM 5 : viser à nouveau  H : cacher les touches"},  // 406
    {"H: keys", "H : touches"},  // 407
    {"Language", "Langue"},  // 408
};
const std::uint64_t kFrenchTranslationCount = kTranslationRowCount;

}  // namespace OmbrixDravlin::Game
