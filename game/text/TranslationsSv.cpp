// Placeholder: every row still shows the English text.
#include "game/text/TranslationTables.h"

namespace OmbrixDravlin::Game {

const TranslationRow kSwedishTranslations[kTranslationRowCount] = {
    {"Import a demo: choose the file", "Import a demo: choose the file"},  // 0
    {"Save the recording", "Save the recording"},  // 1
    {"Name it: Save keeps it in My recordings, Discard drops it.", "Name it: Save keeps it in My recordings, Discard drops it."},  // 2
    {"Discard", "Discard"},  // 3
    {"Discard the recording? Press Discard again.", "Discard the recording? Press Discard again."},  // 4
    {"The recording was discarded.", "The recording was discarded."},  // 5
    {"The recording could not be saved.", "The recording could not be saved."},  // 6
    {"Saved in My recordings: {0}.", "Saved in My recordings: {0}."},  // 7
    {"Recordings are made in a mission with Pause > Record and kept in My recordings.", "Recordings are made in a mission with Pause > Record and kept in My recordings."},  // 8
    {"A recording of an older version cannot be a menu demo.", "A recording of an older version cannot be a menu demo."},  // 9
    {"Add file", "Add file"},  // 10
    {"Choose a recording first.", "Choose a recording first."},  // 11
    {"Delete", "Delete"},  // 12
    {"Delete {0}? Press Delete again.", "Delete {0}? Press Delete again."},  // 13
    {"It is the file {0}.", "It is the file {0}."},  // 14
    {"It played differently than it was recorded.", "It played differently than it was recorded."},  // 15
    {"Menu demo", "Menu demo"},  // 16
    {"Menu demo: choose the position for {0}", "Menu demo: choose the position for {0}"},  // 17
    {"My recordings", "My recordings"},  // 18
    {"My recordings, Export, Name or Original; record in a mission: Pause > Record.", "My recordings, Export, Name or Original; record in a mission: Pause > Record."},  // 19
    {"Recorded with an older version: it may play differently.", "Recorded with an older version: it may play differently."},  // 20
    {"Rename", "Rename"},  // 21
    {"The recording could not be renamed. Use a name with a letter or digit.", "The recording could not be renamed. Use a name with a letter or digit."},  // 22
    {"older version: may play differently", "older version: may play differently"},  // 23
    {"Play", "Play"},  // 24
    {"Home", "Home"},  // 25
    {"Back", "Back"},  // 26
    {"Restart", "Restart"},  // 27
    {"Continue", "Continue"},  // 28
    {"Setup", "Setup"},  // 29
    {"Sound effects", "Sound effects"},  // 30
    {"Jump button on the right", "Jump button on the right"},  // 31
    {"Automatic zoom on action", "Automatic zoom on action"},  // 32
    {"Accelerometer", "Accelerometer"},  // 33
    {"{0} :\nErase progress", "{0} :\nErase progress"},  // 34
    {"Player {0}", "Player {0}"},  // 35
    {"Main gates : {0}/12", "Main gates : {0}/12"},  // 36
    {"Secondary gates : {0}/52", "Secondary gates : {0}/52"},  // 37
    {"Mirvo : {0}", "Mirvo : {0}"},  // 38
    {" : {0} gate", " : {0} gate"},  // 39
    {" : {0} gates", " : {0} gates"},  // 40
    {"Ombrix", "Ombrix"},  // 41
    {"Help", "Help"},  // 42
    {"Window", "Window"},  // 43
    {"Fullscreen", "Fullscreen"},  // 44
    {"Exit", "Exit"},  // 45
    {"Demo", "Demo"},  // 46
    {"Demos", "Demos"},  // 47
    {"3D World", "3D World"},  // 48
    {"Editor", "Editor"},  // 49
    {"Loading", "Loading"},  // 50
    {"Record", "Record"},  // 51
    {"Original", "Original"},  // 52
    {"Nickname", "Nickname"},  // 53
    {"Music", "Music"},  // 54
    {"Sensitivity", "Sensitivity"},  // 55
    {"3D terrain", "3D terrain"},  // 56
    {"3D effects\n{0}", "3D effects\n{0}"},  // 57
    {"Off", "Off"},  // 58
    {"Low", "Low"},  // 59
    {"Medium", "Medium"},  // 60
    {"High", "High"},  // 61
    {"Ultra", "Ultra"},  // 62
    {"Frame rate: {0} fps", "Frame rate: {0} fps"},  // 63
    {"Auto", "Auto"},  // 64
    {"Textures: {0}\n(next start)", "Textures: {0}\n(next start)"},  // 65
    {"Fire", "Fire"},  // 66
    {"Thank you for playing Ombrix Dravlin!", "Thank you for playing Ombrix Dravlin!"},  // 67
    {"We hope Mirvo's ombrix was as much fun to play as to build.", "We hope Mirvo's ombrix was as much fun to play as to build."},  // 68
    {"Made by the Ombrix Dravlin team.", "Made by the Ombrix Dravlin team."},  // 69
    {"A key, a click or a button closes the game.", "A key, a click or a button closes the game."},  // 70
    {"Ombrix Dravlin - Controls", "Ombrix Dravlin - Controls"},  // 71
    {"KEYBOARD", "KEYBOARD"},  // 72
    {"GAMEPAD", "GAMEPAD"},  // 73
    {"MOUSE", "MOUSE"},  // 74
    {"W / Up: walk forward", "W / Up: walk forward"},  // 75
    {"A D / Left Right: turn", "A D / Left Right: turn"},  // 76
    {"S / Down: turn around, then walk", "S / Down: turn around, then walk"},  // 77
    {"Left Ctrl: jump / helicopter up", "Left Ctrl: jump / helicopter up"},  // 78
    {"Space: action / enter / leave", "Space: action / enter / leave"},  // 79
    {"F: vehicle glue; Ctrl: tank glue", "F: vehicle glue; Ctrl: tank glue"},  // 80
    {"X / Right Ctrl: back up", "X / Right Ctrl: back up"},  // 81
    {"Left Shift: crouch / dive", "Left Shift: crouch / dive"},  // 82
    {"Crouch + S / Down: pull crate", "Crouch + S / Down: pull crate"},  // 83
    {"Right Shift: look / helicopter up", "Right Shift: look / helicopter up"},  // 84
    {"Esc: pause / continue", "Esc: pause / continue"},  // 85
    {"Enter: Play / Continue", "Enter: Play / Continue"},  // 86
    {"F1: show / hide this help", "F1: show / hide this help"},  // 87
    {"F3: first / third person", "F3: first / third person"},  // 88
    {"F11: full screen", "F11: full screen"},  // 89
    {"F5 / F4 / F6: speed 1x / 1.5x / 2x", "F5 / F4 / F6: speed 1x / 1.5x / 2x"},  // 90
    {"Tab: slow / normal speed", "Tab: slow / normal speed"},  // 91
    {"F12: cheat menu", "F12: cheat menu"},  // 92
    {"F7 / F8: faster (quick cheat)", "F7 / F8: faster (quick cheat)"},  // 93
    {"Left stick / D-pad: walk, turn", "Left stick / D-pad: walk, turn"},  // 94
    {"Down: turn around, then walk", "Down: turn around, then walk"},  // 95
    {"A: jump / helicopter up", "A: jump / helicopter up"},  // 96
    {"A: Play / Continue in menus", "A: Play / Continue in menus"},  // 97
    {"B / X: action / enter / leave", "B / X: action / enter / leave"},  // 98
    {"LT (1 s): cheat keyboard", "LT (1 s): cheat keyboard"},  // 99
    {"RT: vehicle glue shot / drop", "RT: vehicle glue shot / drop"},  // 100
    {"RB: back up", "RB: back up"},  // 101
    {"LB: crouch / dive", "LB: crouch / dive"},  // 102
    {"LB + Down: pull crate", "LB + Down: pull crate"},  // 103
    {"Y: look up", "Y: look up"},  // 104
    {"Start / Back: pause / continue", "Start / Back: pause / continue"},  // 105
    {"Left click: menu buttons", "Left click: menu buttons"},  // 106
    {"Hold left + drag: look around", "Hold left + drag: look around"},  // 107
    {"Walking returns the camera", "Walking returns the camera"},  // 108
    {"Touch Fire: tank / helicopter glue", "Touch Fire: tank / helicopter glue"},  // 109
    {"Touch controls: touch screens only", "Touch controls: touch screens only"},  // 110
    {"Type help: cheats explained", "Type help: cheats explained"},  // 111
    {"Cheats disabled", "Cheats disabled"},  // 112
    {"[Close]", "[Close]"},  // 113
    {"Game paused - F1 or Esc to close", "Game paused - F1 or Esc to close"},  // 114
    {"Name: {0}", "Name: {0}"},  // 115
    {"Delete it? Click its bin again.", "Delete it? Click its bin again."},  // 116
    {"Export", "Export"},  // 117
    {"Import", "Import"},  // 118
    {"Name", "Name"},  // 119
    {"Shift", "Shift"},  // 120
    {"Del", "Del"},  // 121
    {"Space", "Space"},  // 122
    {"Cancel", "Cancel"},  // 123
    {"Version {0}", "Version {0}"},  // 124
    {"Message", "Message"},  // 125
    {"Sure?", "Sure?"},  // 126
    {"REC", "REC"},  // 127
    {"Nickname:  {0}", "Nickname:  {0}"},  // 128
    {"Shown in the menu and in the network game. Empty: {0}.", "Shown in the menu and in the network game. Empty: {0}."},  // 129
    {"OK or Enter keeps it, Cancel or Escape leaves it as it was.", "OK or Enter keeps it, Cancel or Escape leaves it as it was."},  // 130
    {"{0}'s nickname", "{0}'s nickname"},  // 131
    {"Watching {0}  ({1} life)", "Watching {0}  ({1} life)"},  // 132
    {"Watching {0}  ({1} lives)", "Watching {0}  ({1} lives)"},  // 133
    {"Left / right: another player.  Space: the results.", "Left / right: another player.  Space: the results."},  // 134
    {"The others play on: time left {0} (the host waits for the end).", "The others play on: time left {0} (the host waits for the end)."},  // 135
    {"Not created: {0}", "Not created: {0}"},  // 136
    {"Mission {0}: the world as shipped again.", "Mission {0}: the world as shipped again."},  // 137
    {"Mission {0}: the world as shipped from the next start.", "Mission {0}: the world as shipped from the next start."},  // 138
    {"Recorded", "Recorded"},  // 139
    {"Shipped", "Shipped"},  // 140
    {"Empty", "Empty"},  // 141
    {"Ombrix {0}", "Ombrix {0}"},  // 142
    {"Mission {0}", "Mission {0}"},  // 143
    {"(unplayable)", "(unplayable)"},  // 144
    {"Click a position to export its demo.", "Click a position to export its demo."},  // 145
    {"Click a recorded position to name its demo.", "Click a recorded position to name its demo."},  // 146
    {"Position {0} plays its shipped demo again.", "Position {0} plays its shipped demo again."},  // 147
    {"Type its name or use the keys: OK keeps it, Cancel leaves it.", "Type its name or use the keys: OK keeps it, Cancel leaves it."},  // 148
    {"Position {0}: a name needs a letter or a digit; it was left as it was.", "Position {0}: a name needs a letter or a digit; it was left as it was."},  // 149
    {"Position {0} is named {1}.", "Position {0} is named {1}."},  // 150
    {"Position {0} could not be named.", "Position {0} could not be named."},  // 151
    {"Name the demo in position {0}", "Name the demo in position {0}"},  // 152
    {"Name a demo: choose its position", "Name a demo: choose its position"},  // 153
    {"Export a demo: choose its position", "Export a demo: choose its position"},  // 154
    {"The demo positions", "The demo positions"},  // 155
    {"Record a demo: choose its position", "Record a demo: choose its position"},  // 156
    {"Put .odemo files in {0}/ to import them.", "Put .odemo files in {0}/ to import them."},  // 157
    {"ombrix {0}, {1} s", "ombrix {0}, {1} s"},  // 158
    {"mission {0}, {1} s", "mission {0}, {1} s"},  // 159
    {"Choose a .odemo file: it is listed here.", "Choose a .odemo file: it is listed here."},  // 160
    {"Position {0} has no recording of yours to name.", "Position {0} has no recording of yours to name."},  // 161
    {"The recording in position {0} cannot be read.", "The recording in position {0} cannot be read."},  // 162
    {"Position {0} has no demo to export.", "Position {0} has no demo to export."},  // 163
    {"Demo {0} exported: downloaded as {1}.", "Demo {0} exported: downloaded as {1}."},  // 164
    {"Demo {0} exported to {1}.", "Demo {0} exported to {1}."},  // 165
    {"{0} cannot be imported: {1}.", "{0} cannot be imported: {1}."},  // 166
    {"Position {0} plays {1} now.", "Position {0} plays {1} now."},  // 167
    {"The demo could not be recorded.", "The demo could not be recorded."},  // 168
    {"missing", "missing"},  // 169
    {"damaged or not a demo", "damaged or not a demo"},  // 170
    {"another demo format", "another demo format"},  // 171
    {"recorded with another simulation revision", "recorded with another simulation revision"},  // 172
    {"its world is missing", "its world is missing"},  // 173
    {"plays from its own world copy", "plays from its own world copy"},  // 174
    {"its world has changed", "its world has changed"},  // 175
    {"unknown", "unknown"},  // 176
    {"Multiplayer", "Multiplayer"},  // 177
    {"Yellow", "Yellow"},  // 178
    {"Orange", "Orange"},  // 179
    {"Blue", "Blue"},  // 180
    {"Green", "Green"},  // 181
    {"Available games on the network :", "Available games on the network :"},  // 182
    {"Join selected game", "Join selected game"},  // 183
    {"New game", "New game"},  // 184
    {"Update list", "Update list"},  // 185
    {"Player list :", "Player list :"},  // 186
    {"Chat zone :", "Chat zone :"},  // 187
    {"Send message", "Send message"},  // 188
    {"Ready ?", "Ready ?"},  // 189
    {"Congratulations, you won, you're the only survivor!", "Congratulations, you won, you're the only survivor!"},  // 190
    {"<<<<    P A U S E    >>>>", "<<<<    P A U S E    >>>>"},  // 191
    {"Time is up !", "Time is up !"},  // 192
    {"Time is up ! You won: the most lives left.", "Time is up ! You won: the most lives left."},  // 193
    {"Time is up ! You share the first place.", "Time is up ! You share the first place."},  // 194
    {"Server: none", "Server: none"},  // 195
    {"Host address: none", "Host address: none"},  // 196
    {"Mission #{0}", "Mission #{0}"},  // 197
    {"{0} has left the game ...", "{0} has left the game ..."},  // 198
    {"{0} has been just knocked out ...", "{0} has been just knocked out ..."},  // 199
    {"{0} has no life left !", "{0} has no life left !"},  // 200
    {"{0} has only one more life left !", "{0} has only one more life left !"},  // 201
    {"{0} has {1} lives left !", "{0} has {1} lives left !"},  // 202
    {"{0} got {1} !", "{0} got {1} !"},  // 203
    {"You got {0} !", "You got {0} !"},  // 204
    {"{0} got you !", "{0} got you !"},  // 205
    {"My world {0}", "My world {0}"},  // 206
    {"This version has no network game.", "This version has no network game."},  // 207
    {"No multiplayer world is installed.", "No multiplayer world is installed."},  // 208
    {"Not a server: {0} ({1}).", "Not a server: {0} ({1})."},  // 209
    {"Say:  {0}", "Say:  {0}"},  // 210
    {"Time left {0}", "Time left {0}"},  // 211
    {"the host does not answer", "the host does not answer"},  // 212
    {"The game did not take us (full, or another version).", "The game did not take us (full, or another version)."},  // 213
    {"The network game ended: {0}.", "The network game ended: {0}."},  // 214
    {"Server:  {0}", "Server:  {0}"},  // 215
    {"The gamer services server for internet games: its name or address, :port if not 47831.", "The gamer services server for internet games: its name or address, :port if not 47831."},  // 216
    {"Empty: none. OK keeps it; the game uses it from its next start.", "Empty: none. OK keeps it; the game uses it from its next start."},  // 217
    {"Host address:  {0}", "Host address:  {0}"},  // 218
    {"Its IP address or name (192.168.1.20, a ZeroTier address, a router's address).", "Its IP address or name (192.168.1.20, a ZeroTier address, a router's address)."},  // 219
    {"Empty: the local network only. OK keeps it.", "Empty: the local network only. OK keeps it."},  // 220
    {"You play as {0}.", "You play as {0}."},  // 221
    {"Signing in as {0} ...", "Signing in as {0} ..."},  // 222
    {"Server: {0}", "Server: {0}"},  // 223
    {"Sign in at the server", "Sign in at the server"},  // 224
    {"Internet games (local: here)", "Internet games (local: here)"},  // 225
    {"Local games (internet: here)", "Local games (internet: here)"},  // 226
    {"Host address: {0}", "Host address: {0}"},  // 227
    {"Available games on the internet :", "Available games on the internet :"},  // 228
    {"No game found yet. Make a new one, or wait for one.", "No game found yet. Make a new one, or wait for one."},  // 229
    {"World: {0}", "World: {0}"},  // 230
    {"Receiving the host's world ... {0} %", "Receiving the host's world ... {0} %"},  // 231
    {"  (host)", "  (host)"},  // 232
    {"  (you)", "  (you)"},  // 233
    {"playing", "playing"},  // 234
    {"Ready", "Ready"},  // 235
    {"1st", "1st"},  // 236
    {"2nd", "2nd"},  // 237
    {"3rd", "3rd"},  // 238
    {"4th", "4th"},  // 239
    {"Lives: {0}", "Lives: {0}"},  // 240
    {"Time limit: none", "Time limit: none"},  // 241
    {"Time limit: {0} min", "Time limit: {0} min"},  // 242
    {"Waiting for the host ...", "Waiting for the host ..."},  // 243
    {"Start when every player is ready (two at least).", "Start when every player is ready (two at least)."},  // 244
    {"Colour", "Colour"},  // 245
    {"Start", "Start"},  // 246
    {"Leave", "Leave"},  // 247
    {"Not an address: {0} ({1}).", "Not an address: {0} ({1})."},  // 248
    {"Games are searched on the local network.", "Games are searched on the local network."},  // 249
    {"Games are searched at {0} too.", "Games are searched at {0} too."},  // 250
    {"Games on the internet, through the server.", "Games on the internet, through the server."},  // 251
    {"Games on the local network.", "Games on the local network."},  // 252
    {"Could not join that game.", "Could not join that game."},  // 253
    {"The world {0} could not be started.", "The world {0} could not be started."},  // 254
    {"Mission #{0} could not be started.", "Mission #{0} could not be started."},  // 255
    {"Back in the match !", "Back in the match !"},  // 256
    {"{0} kill, ", "{0} kill, "},  // 257
    {"{0} kills, ", "{0} kills, "},  // 258
    {"{0} death", "{0} death"},  // 259
    {"{0} deaths", "{0} deaths"},  // 260
    {"{0} could not be read.", "{0} could not be read."},  // 261
    {"{0} is back !", "{0} is back !"},  // 262
    {"No server: the local network only (from the next start).", "No server: the local network only (from the next start)."},  // 263
    {"The server {0} is used from the game's next start.", "The server {0} is used from the game's next start."},  // 264
    {"the host left", "the host left"},  // 265
    {"removed by the host", "removed by the host"},  // 266
    {"signed out", "signed out"},  // 267
    {"the connection was lost", "the connection was lost"},  // 268
    {"the network could not start: {0}", "the network could not start: {0}"},  // 269
    {"no sign-in: {0}", "no sign-in: {0}"},  // 270
    {"no search: {0}", "no search: {0}"},  // 271
    {"search failed: {0}", "search failed: {0}"},  // 272
    {"the game could not be created: {0}", "the game could not be created: {0}"},  // 273
    {"could not join: {0}", "could not join: {0}"},  // 274
    {"this build has no network game", "this build has no network game"},  // 275
    {"Main hub", "Main hub"},  // 276
    {"Bonus world", "Bonus world"},  // 277
    {"World {0}", "World {0}"},  // 278
    {"World {0}, mission {1}", "World {0}, mission {1}"},  // 279
    {"World {0} could not be exported.", "World {0} could not be exported."},  // 280
    {"Slot {0} has no world.", "Slot {0} has no world."},  // 281
    {"World {0} exported: downloaded as {1}.", "World {0} exported: downloaded as {1}."},  // 282
    {"World {0} exported to {1}.", "World {0} exported to {1}."},  // 283
    {"World {0} has no backup.", "World {0} has no backup."},  // 284
    {"World {0} is back as it was.", "World {0} is back as it was."},  // 285
    {"World {0}: backup restored. Again: an older one.", "World {0}: backup restored. Again: an older one."},  // 286
    {"Imported: on the right; a click copies it into a slot.", "Imported: on the right; a click copies it into a slot."},  // 287
    {"Click a world to bring back its backup.", "Click a world to bring back its backup."},  // 288
    {"Click a world to export it.", "Click a world to export it."},  // 289
    {"Choose a .vwr file: it is listed on the right.", "Choose a .vwr file: it is listed on the right."},  // 290
    {"Put .vwr files in {0}/: they are listed on the right.", "Put .vwr files in {0}/: they are listed on the right."},  // 291
    {"World {0} deleted (Backups brings it back).", "World {0} deleted (Backups brings it back)."},  // 292
    {"3D World Editor - Player {0}", "3D World Editor - Player {0}"},  // 293
    {"New world", "New world"},  // 294
    {"Delete?", "Delete?"},  // 295
    {"Restore", "Restore"},  // 296
    {"No backup", "No backup"},  // 297
    {"Backups", "Backups"},  // 298
    {"Other worlds", "Other worlds"},  // 299
    {"(no free slot)", "(no free slot)"},  // 300
    {"(click: copy to a slot)", "(click: copy to a slot)"},  // 301
    {"Delete {0}? Click its bin again.", "Delete {0}? Click its bin again."},  // 302
    {"{0} could not be deleted.", "{0} could not be deleted."},  // 303
    {"{0} deleted.", "{0} deleted."},  // 304
    {"Type its name or use the keys: OK keeps it, Cancel leaves it as it was.", "Type its name or use the keys: OK keeps it, Cancel leaves it as it was."},  // 305
    {"The ombrix has no name now.", "The ombrix has no name now."},  // 306
    {"Named {0}.", "Named {0}."},  // 307
    {"The name could not be kept.", "The name could not be kept."},  // 308
    {"Nothing to export: the ombrix has no place yet.", "Nothing to export: the ombrix has no place yet."},  // 309
    {" ({0} demo with it)", " ({0} demo with it)"},  // 310
    {" ({0} demos with it)", " ({0} demos with it)"},  // 311
    {"Ombrix exported: downloaded as {0}{1}.", "Ombrix exported: downloaded as {0}{1}."},  // 312
    {"Ombrix exported to {0}{1}.", "Ombrix exported to {0}{1}."},  // 313
    {"Choose a .ombrix file: it is listed on the right.", "Choose a .ombrix file: it is listed on the right."},  // 314
    {"Put .ombrix files in {0}/: they are listed on the right.", "Put .ombrix files in {0}/: they are listed on the right."},  // 315
    {"{0} has no backup.", "{0} has no backup."},  // 316
    {"{0} is back.", "{0} is back."},  // 317
    {"{0} is back as it was.", "{0} is back as it was."},  // 318
    {"{0}: backup restored. Again: an older one.", "{0}: backup restored. Again: an older one."},  // 319
    {"The file is listed on the right: two clicks make it this ombrix.", "The file is listed on the right: two clicks make it this ombrix."},  // 320
    {"The ombrix has no place to delete.", "The ombrix has no place to delete."},  // 321
    {"Delete the whole ombrix? Click again (Import brings it back).", "Delete the whole ombrix? Click again (Import brings it back)."},  // 322
    {"The ombrix could not be kept first: nothing was deleted.", "The ombrix could not be kept first: nothing was deleted."},  // 323
    {"Ombrix deleted, kept as {0} (Import brings it back).", "Ombrix deleted, kept as {0} (Import brings it back)."},  // 324
    {"Click a place to bring back its backup.", "Click a place to bring back its backup."},  // 325
    {"Replace this ombrix with {0}? Click it again.", "Replace this ombrix with {0}? Click it again."},  // 326
    {"{0} is not a ombrix this game can read.", "{0} is not a ombrix this game can read."},  // 327
    {"{0} place", "{0} place"},  // 328
    {"{0} places", "{0} places"},  // 329
    {"{0}: {1} imported (Backups brings back the old ones).", "{0}: {1} imported (Backups brings back the old ones)."},  // 330
    {"{0}: {1} and {2} (Pause > Record > Import) imported.", "{0}: {1} and {2} (Pause > Record > Import) imported."},  // 331
    {"{0} demo", "{0} demo"},  // 332
    {"{0} demos", "{0} demos"},  // 333
    {"{0} deleted (Backups brings it back).", "{0} deleted (Backups brings it back)."},  // 334
    {" - Player {0}", " - Player {0}"},  // 335
    {"(click: name it)", "(click: name it)"},  // 336
    {"New", "New"},  // 337
    {"Hub", "Hub"},  // 338
    {"Bonus", "Bonus"},  // 339
    {"Hub {0}", "Hub {0}"},  // 340
    {"Worlds (a click selects one)", "Worlds (a click selects one)"},  // 341
    {"World {0}: its hub and missions", "World {0}: its hub and missions"},  // 342
    {"Your own ombrix, played from the main menu's Ombrix button.", "Your own ombrix, played from the main menu's Ombrix button."},  // 343
    {"Main hub: world signs 1-14 lead to the worlds.", "Main hub: world signs 1-14 lead to the worlds."},  // 344
    {"World hub: mission signs 1-8, a door beside each but the first opens when the one before is won; the golden key ends the world. The return sign leads back.", "World hub: mission signs 1-8, a door beside each but the first opens when the one before is won; the golden key ends the world. The return sign leads back."},  // 345
    {"Faint: not made yet; a click makes it. The bin deletes (two clicks); Backups brings it back.", "Faint: not made yet; a click makes it. The bin deletes (two clicks); Backups brings it back."},  // 346
    {"Import a ombrix", "Import a ombrix"},  // 347
    {"No .ombrix file to import yet.", "No .ombrix file to import yet."},  // 348
    {"Replace? Click again", "Replace? Click again"},  // 349
    {"Delete? Its bin again", "Delete? Its bin again"},  // 350
    {"Delete all? Again", "Delete all? Again"},  // 351
    {"Delete ombrix", "Delete ombrix"},  // 352
    {"Save", "Save"},  // 353
    {"Undo", "Undo"},  // 354
    {"Redo", "Redo"},  // 355
    {"Select 3D", "Select 3D"},  // 356
    {"Remove", "Remove"},  // 357
    {"Turn", "Turn"},  // 358
    {"Variant", "Variant"},  // 359
    {"Pick object", "Pick object"},  // 360
    {"Set end", "Set end"},  // 361
    {"Next field", "Next field"},  // 362
    {"Value +", "Value +"},  // 363
    {"Value -", "Value -"},  // 364
    {"Delete obj", "Delete obj"},  // 365
    {"Copy box", "Copy box"},  // 366
    {"Paste", "Paste"},  // 367
    {"Turn copy", "Turn copy"},  // 368
    {"Mirror", "Mirror"},  // 369
    {"Box fill", "Box fill"},  // 370
    {"Keep", "Keep"},  // 371
    {"Reset XYZ", "Reset XYZ"},  // 372
    {"Stop", "Stop"},  // 373
    {"Close tools", "Close tools"},  // 374
    {"Tools", "Tools"},  // 375
    {"Move", "Move"},  // 376
    {"Up", "Up"},  // 377
    {"Down", "Down"},  // 378
    {"Y: fly  A: click", "Y: fly  A: click"},  // 379
    {"Y: pointer  A: place  X: remove", "Y: pointer  A: place  X: remove"},  // 380
    {"PLACE", "PLACE"},  // 381
    {"Not yet implemented.", "Not yet implemented."},  // 382
    {"{0} start X:{1} Y:{2} Z:{3}", "{0} start X:{1} Y:{2} Z:{3}"},  // 383
    {"Red selection X:{0} Y:{1} Z:{2}", "Red selection X:{0} Y:{1} Z:{2}"},  // 384
    {"{0} Mirvo: O turns, DEL removes", "{0} Mirvo: O turns, DEL removes"},  // 385
    {"NOT SAVED: the file on disk is unchanged", "NOT SAVED: the file on disk is unchanged"},  // 386
    {"Selection {0} x {1} x {2}: PLACE fills, remove clears, Cancel clears selection", "Selection {0} x {1} x {2}: PLACE fills, remove clears, Cancel clears selection"},  // 387
    {"Click where it goes (its end). ESC or a click on it: it stays.", "Click where it goes (its end). ESC or a click on it: it stays."},  // 388
    {"C again on the other corner: copied. ESC: cancel", "C again on the other corner: copied. ESC: cancel"},  // 389
    {"F again on the other corner: filled. ESC: cancel", "F again on the other corner: filled. ESC: cancel"},  // 390
    {", turned {0}", ", turned {0}"},  // 391
    {", mirrored", ", mirrored"},  // 392
    {"PASTING {0}: a click stamps it at the red preview", "PASTING {0}: a click stamps it at the red preview"},  // 393
    {"CTRL+click: keeps what is under its air  Q: turn  X: mirror  P/ESC: stop", "CTRL+click: keeps what is under its air  Q: turn  X: mirror  P/ESC: stop"},  // 394
    {"Copied {0}. P: paste it", "Copied {0}. P: paste it"},  // 395
    {"LEFT CLICK/PLACE: cyan preview   DEL/MIDDLE: remove red selection", "LEFT CLICK/PLACE: cyan preview   DEL/MIDDLE: remove red selection"},  // 396
    {"Click the block just placed again: its next variant", "Click the block just placed again: its next variant"},  // 397
    {"V: next variant of the aimed block   CTRL+click: no cycling", "V: next variant of the aimed block   CTRL+click: no cycling"},  // 398
    {"O: turn the aimed tile, model, object or decor", "O: turn the aimed tile, model, object or decor"},  // 399
    {"Lift or creature: place it, then click where it goes", "Lift or creature: place it, then click where it goes"},  // 400
    {"G: pick object/Mirvo start  T: object end  TAB +/-: values  DEL: remove", "G: pick object/Mirvo start  T: object end  TAB +/-: values  DEL: remove"},  // 401
    {"F: box fill  ESC: cancel  U/R: undo/redo  ENTER: save", "F: box fill  ESC: cancel  U/R: undo/redo  ENTER: save"},  // 402
    {"C C: copy a box (two corners)  P: paste it  Q: turn  X: mirror", "C C: copy a box (two corners)  P: paste it  Q: turn  X: mirror"},  // 403
    {"M: music  ARROWS: background  RMB: look  WASD: fly  CTRL: up  SHIFT/Z: down", "M: music  ARROWS: background  RMB: look  WASD: fly  CTRL: up  SHIFT/Z: down"},  // 404
    {"SPACE/PLACE: place   SHIFT + NUMPAD: extend a 3D selection", "SPACE/PLACE: place   SHIFT + NUMPAD: extend a 3D selection"},  // 405
    {"NUMPAD: fixed coordinate  NUMPAD5: aim again  H: hide keys", "NUMPAD: fixed coordinate  NUMPAD5: aim again  H: hide keys"},  // 406
    {"H: keys", "H: keys"},  // 407
    {"Language", "Language"},  // 408
};
const std::uint64_t kSwedishTranslationCount = kTranslationRowCount;

}  // namespace OmbrixDravlin::Game
