#include "game/text/TranslationTables.h"

namespace OmbrixDravlin::Game {

constinit const TranslationRow kSpanishTranslations[kTranslationRowCount] = {
    {"Import a demo: choose the file", "Importar una demo: elige el archivo"},  // 0
    {"Save the recording", "Guardar la grabación"},  // 1
    {"Name it: Save keeps it in My recordings, Discard drops it.", "Ponle nombre: Guardar la deja en Mis grabaciones, Descartar la borra."},  // 2
    {"Discard", "Descartar"},  // 3
    {"Discard the recording? Press Discard again.", "¿Descartar la grabación? Pulsa Descartar otra vez."},  // 4
    {"The recording was discarded.", "La grabación se ha descartado."},  // 5
    {"The recording could not be saved.", "No se ha podido guardar la grabación."},  // 6
    {"Saved in My recordings: {0}.", "Guardada en Mis grabaciones: {0}."},  // 7
    {"Recordings are made in a mission with Pause > Record and kept in My recordings.", "Las grabaciones se hacen en una misión con Pausa > Grabar y quedan en Mis grabaciones."},  // 8
    {"A recording of an older version cannot be a menu demo.", "Una grabación de una versión anterior no puede ser una demo del menú."},  // 9
    {"Add file", "Añadir archivo"},  // 10
    {"Choose a recording first.", "Elige primero una grabación."},  // 11
    {"Delete", "Eliminar"},  // 12
    {"Delete {0}? Press Delete again.", "¿Eliminar {0}? Pulsa Eliminar otra vez."},  // 13
    {"It is the file {0}.", "Es el archivo {0}."},  // 14
    {"It played differently than it was recorded.", "Se reprodujo de forma distinta a como se grabó."},  // 15
    {"Menu demo", "Demo del menú"},  // 16
    {"Menu demo: choose the position for {0}", "Demo del menú: elige la posición de {0}"},  // 17
    {"My recordings", "Mis grabaciones"},  // 18
    {"My recordings, Export, Name or Original; record in a mission: Pause > Record.", "Mis grabaciones, Exportar, Nombrar u Original; graba en una misión: Pausa > Grabar."},  // 19
    {"Recorded with an older version: it may play differently.", "Grabada con una versión anterior: puede reproducirse distinto."},  // 20
    {"Rename", "Renombrar"},  // 21
    {"The recording could not be renamed. Use a name with a letter or digit.", "No se ha podido renombrar la grabación. Usa un nombre con una letra o un dígito."},  // 22
    {"older version: may play differently", "versión anterior: puede reproducirse distinto"},  // 23
    {"Play", "Jugar"},  // 24
    {"Home", "Inicio"},  // 25
    {"Back", "Atrás"},  // 26
    {"Restart", "Reiniciar"},  // 27
    {"Continue", "Continuar"},  // 28
    {"Setup", "Ajustes"},  // 29
    {"Sound effects", "Efectos de sonido"},  // 30
    {"Jump button on the right", "Botón de salto a la derecha"},  // 31
    {"Automatic zoom on action", "Zoom automático en la acción"},  // 32
    {"Accelerometer", "Acelerómetro"},  // 33
    {"{0} :\nErase progress", "{0}:\nBorrar el progreso"},  // 34
    {"Player {0}", "Jugador {0}"},  // 35
    {"Main gates : {0}/12", "Puertas principales: {0}/12"},  // 36
    {"Secondary gates : {0}/52", "Puertas secundarias: {0}/52"},  // 37
    {"Mirvo : {0}", "Mirvo: {0}"},  // 38
    {" : {0} gate", ": {0} puerta"},  // 39
    {" : {0} gates", ": {0} puertas"},  // 40
    {"Ombrix", "Universo"},  // 41
    {"Help", "Ayuda"},  // 42
    {"Window", "Ventana"},  // 43
    {"Fullscreen", "Pantalla completa"},  // 44
    {"Exit", "Salir"},  // 45
    {"Demo", "Demo"},  // 46
    {"Demos", "Demos"},  // 47
    {"3D World", "Mundo 3D"},  // 48
    {"Editor", "Editor"},  // 49
    {"Loading", "Cargando"},  // 50
    {"Record", "Grabar"},  // 51
    {"Original", "Original"},  // 52
    {"Nickname", "Apodo"},  // 53
    {"Music", "Música"},  // 54
    {"Sensitivity", "Sensibilidad"},  // 55
    {"3D terrain", "Terreno 3D"},  // 56
    {"3D effects\n{0}", "Efectos 3D\n{0}"},  // 57
    {"Off", "Desactivados"},  // 58
    {"Low", "Bajos"},  // 59
    {"Medium", "Medios"},  // 60
    {"High", "Altos"},  // 61
    {"Ultra", "Ultra"},  // 62
    {"Frame rate: {0} fps", "Tasa de fotogramas: {0} fps"},  // 63
    {"Auto", "Auto"},  // 64
    {"Textures: {0}\n(next start)", "Texturas: {0}\n(próximo inicio)"},  // 65
    {"Fire", "Disparar"},  // 66
    {"Thank you for playing Ombrix Dravlin!", "¡Gracias por jugar a Ombrix Dravlin!"},  // 67
    {"We hope Mirvo's ombrix was as much fun to play as to build.", "Esperamos que el universo de Mirvo haya sido tan divertido de jugar como de construir."},  // 68
    {"Made by the Ombrix Dravlin team.", "Hecho por el equipo de Ombrix Dravlin."},  // 69
    {"A key, a click or a button closes the game.", "Una tecla, un clic o un botón cierra el juego."},  // 70
    {"Ombrix Dravlin - Controls", "Ombrix Dravlin - Controles"},  // 71
    {"KEYBOARD", "TECLADO"},  // 72
    {"GAMEPAD", "MANDO"},  // 73
    {"MOUSE", "RATÓN"},  // 74
    {"W / Up: walk forward", "W / Arriba: avanzar"},  // 75
    {"A D / Left Right: turn", "A D / Izquierda Derecha: girar"},  // 76
    {"S / Down: turn around, then walk", "S / Abajo: darse la vuelta y avanzar"},  // 77
    {"Left Ctrl: jump / helicopter up", "Ctrl izquierdo: saltar / subir en helicóptero"},  // 78
    {"Space: action / enter / leave", "Espacio: acción / entrar / salir"},  // 79
    {"F: vehicle glue; Ctrl: tank glue", "F: pegamento del vehículo; Ctrl: pegamento del tanque"},  // 80
    {"X / Right Ctrl: back up", "X / Ctrl derecho: retroceder"},  // 81
    {"Left Shift: crouch / dive", "Mayús izquierda: agacharse / bucear"},  // 82
    {"Crouch + S / Down: pull crate", "Agachado + S / Abajo: tirar de la caja"},  // 83
    {"Right Shift: look / helicopter up", "Mayús derecha: mirar / subir en helicóptero"},  // 84
    {"Esc: pause / continue", "Esc: pausa / continuar"},  // 85
    {"Enter: Play / Continue", "Intro: Jugar / Continuar"},  // 86
    {"F1: show / hide this help", "F1: mostrar / ocultar esta ayuda"},  // 87
    {"F3: first / third person", "F3: primera / tercera persona"},  // 88
    {"F11: full screen", "F11: pantalla completa"},  // 89
    {"F5 / F4 / F6: speed 1x / 1.5x / 2x", "F5 / F4 / F6: velocidad 1x / 1,5x / 2x"},  // 90
    {"Tab: slow / normal speed", "Tab: velocidad lenta / normal"},  // 91
    {"F12: cheat menu", "F12: menú de trucos"},  // 92
    {"F7 / F8: faster (quick cheat)", "F7 / F8: más rápido (truco rápido)"},  // 93
    {"Left stick / D-pad: walk, turn", "Stick izquierdo / cruceta: andar, girar"},  // 94
    {"Down: turn around, then walk", "Abajo: darse la vuelta y avanzar"},  // 95
    {"A: jump / helicopter up", "A: saltar / subir en helicóptero"},  // 96
    {"A: Play / Continue in menus", "A: Jugar / Continuar en los menús"},  // 97
    {"B / X: action / enter / leave", "B / X: acción / entrar / salir"},  // 98
    {"LT (1 s): cheat keyboard", "LT (1 s): teclado de trucos"},  // 99
    {"RT: vehicle glue shot / drop", "RT: disparo de pegamento del vehículo / soltar"},  // 100
    {"RB: back up", "RB: retroceder"},  // 101
    {"LB: crouch / dive", "LB: agacharse / bucear"},  // 102
    {"LB + Down: pull crate", "LB + Abajo: tirar de la caja"},  // 103
    {"Y: look up", "Y: mirar arriba"},  // 104
    {"Start / Back: pause / continue", "Start / Back: pausa / continuar"},  // 105
    {"Left click: menu buttons", "Clic izquierdo: botones de los menús"},  // 106
    {"Hold left + drag: look around", "Mantén izquierdo + arrastra: mirar alrededor"},  // 107
    {"Walking returns the camera", "Al andar vuelve la cámara"},  // 108
    {"Touch Fire: tank / helicopter glue", "Tocar Disparar: pegamento de tanque / helicóptero"},  // 109
    {"Touch controls: touch screens only", "Controles táctiles: solo pantallas táctiles"},  // 110
    {"Type help: cheats explained", "Escribe help: trucos explicados"},  // 111
    {"Cheats disabled", "Trucos desactivados"},  // 112
    {"[Close]", "[Cerrar]"},  // 113
    {"Game paused - F1 or Esc to close", "Juego en pausa - F1 o Esc para cerrar"},  // 114
    {"Name: {0}", "Nombre: {0}"},  // 115
    {"Delete it? Click its bin again.", "¿Eliminarla? Haz clic otra vez en su papelera."},  // 116
    {"Export", "Exportar"},  // 117
    {"Import", "Importar"},  // 118
    {"Name", "Nombrar"},  // 119
    {"Shift", "Mayús"},  // 120
    {"Del", "Supr"},  // 121
    {"Space", "Espacio"},  // 122
    {"Cancel", "Cancelar"},  // 123
    {"Version {0}", "Versión {0}"},  // 124
    {"Message", "Mensaje"},  // 125
    {"Sure?", "¿Seguro?"},  // 126
    {"REC", "REC"},  // 127
    {"Nickname:  {0}", "Apodo:  {0}"},  // 128
    {"Shown in the menu and in the network game. Empty: {0}.", "Se muestra en el menú y en la partida en red. Vacío: {0}."},  // 129
    {"OK or Enter keeps it, Cancel or Escape leaves it as it was.", "OK o Intro lo mantiene, Cancelar o Esc lo deja como estaba."},  // 130
    {"{0}'s nickname", "Apodo de {0}"},  // 131
    {"Watching {0}  ({1} life)", "Estás viendo a {0}  ({1} vida)"},  // 132
    {"Watching {0}  ({1} lives)", "Estás viendo a {0}  ({1} vidas)"},  // 133
    {"Left / right: another player.  Space: the results.", "Izquierda / derecha: otro jugador.  Espacio: los resultados."},  // 134
    {"The others play on: time left {0} (the host waits for the end).", "Los demás siguen jugando: quedan {0} (el anfitrión espera al final)."},  // 135
    {"Not created: {0}", "No creado: {0}"},  // 136
    {"Mission {0}: the world as shipped again.", "Misión {0}: de nuevo el mundo original."},  // 137
    {"Mission {0}: the world as shipped from the next start.", "Misión {0}: el mundo original desde el próximo inicio."},  // 138
    {"Recorded", "Grabada"},  // 139
    {"Shipped", "Original"},  // 140
    {"Empty", "Vacía"},  // 141
    {"Ombrix {0}", "Universo {0}"},  // 142
    {"Mission {0}", "Misión {0}"},  // 143
    {"(unplayable)", "(no jugable)"},  // 144
    {"Click a position to export its demo.", "Haz clic en una posición para exportar su demo."},  // 145
    {"Click a recorded position to name its demo.", "Haz clic en una posición grabada para nombrar su demo."},  // 146
    {"Position {0} plays its shipped demo again.", "La posición {0} vuelve a reproducir su demo original."},  // 147
    {"Type its name or use the keys: OK keeps it, Cancel leaves it.", "Escribe su nombre o usa las teclas: OK lo mantiene, Cancelar lo deja."},  // 148
    {"Position {0}: a name needs a letter or a digit; it was left as it was.", "Posición {0}: un nombre necesita una letra o un dígito; se ha quedado como estaba."},  // 149
    {"Position {0} is named {1}.", "La posición {0} se llama {1}."},  // 150
    {"Position {0} could not be named.", "No se ha podido nombrar la posición {0}."},  // 151
    {"Name the demo in position {0}", "Nombra la demo de la posición {0}"},  // 152
    {"Name a demo: choose its position", "Nombrar una demo: elige su posición"},  // 153
    {"Export a demo: choose its position", "Exportar una demo: elige su posición"},  // 154
    {"The demo positions", "Las posiciones de las demos"},  // 155
    {"Record a demo: choose its position", "Grabar una demo: elige su posición"},  // 156
    {"Put .odemo files in {0}/ to import them.", "Pon archivos .odemo en {0}/ para importarlos."},  // 157
    {"ombrix {0}, {1} s", "universo {0}, {1} s"},  // 158
    {"mission {0}, {1} s", "misión {0}, {1} s"},  // 159
    {"Choose a .odemo file: it is listed here.", "Elige un archivo .odemo: aparece aquí."},  // 160
    {"Position {0} has no recording of yours to name.", "La posición {0} no tiene ninguna grabación tuya que nombrar."},  // 161
    {"The recording in position {0} cannot be read.", "La grabación de la posición {0} no se puede leer."},  // 162
    {"Position {0} has no demo to export.", "La posición {0} no tiene ninguna demo que exportar."},  // 163
    {"Demo {0} exported: downloaded as {1}.", "Demo {0} exportada: descargada como {1}."},  // 164
    {"Demo {0} exported to {1}.", "Demo {0} exportada a {1}."},  // 165
    {"{0} cannot be imported: {1}.", "No se puede importar {0}: {1}."},  // 166
    {"Position {0} plays {1} now.", "La posición {0} reproduce ahora {1}."},  // 167
    {"The demo could not be recorded.", "No se ha podido grabar la demo."},  // 168
    {"missing", "no encontrado"},  // 169
    {"damaged or not a demo", "dañado o no es una demo"},  // 170
    {"another demo format", "otro formato de demo"},  // 171
    {"recorded with another simulation revision", "grabado con otra revisión de la simulación"},  // 172
    {"its world is missing", "falta su mundo"},  // 173
    {"plays from its own world copy", "se reproduce desde su propia copia del mundo"},  // 174
    {"its world has changed", "su mundo ha cambiado"},  // 175
    {"unknown", "desconocido"},  // 176
    {"Multiplayer", "Multijugador"},  // 177
    {"Yellow", "Amarillo"},  // 178
    {"Orange", "Naranja"},  // 179
    {"Blue", "Azul"},  // 180
    {"Green", "Verde"},  // 181
    {"Available games on the network :", "Partidas disponibles en la red:"},  // 182
    {"Join selected game", "Unirse a la partida elegida"},  // 183
    {"New game", "Nueva partida"},  // 184
    {"Update list", "Actualizar lista"},  // 185
    {"Player list :", "Lista de jugadores:"},  // 186
    {"Chat zone :", "Zona de chat:"},  // 187
    {"Send message", "Enviar mensaje"},  // 188
    {"Ready ?", "¿Listo?"},  // 189
    {"Congratulations, you won, you're the only survivor!", "¡Enhorabuena, has ganado, eres el único superviviente!"},  // 190
    {"<<<<    P A U S E    >>>>", "<<<<    P A U S A    >>>>"},  // 191
    {"Time is up !", "¡Se acabó el tiempo!"},  // 192
    {"Time is up ! You won: the most lives left.", "¡Se acabó el tiempo! Has ganado: te quedan más vidas."},  // 193
    {"Time is up ! You share the first place.", "¡Se acabó el tiempo! Compartes el primer puesto."},  // 194
    {"Server: none", "Servidor: ninguno"},  // 195
    {"Host address: none", "Dirección del anfitrión: ninguna"},  // 196
    {"Mission #{0}", "Misión {0}"},  // 197
    {"{0} has left the game ...", "{0} ha salido de la partida ..."},  // 198
    {"{0} has been just knocked out ...", "{0} acaba de caer ..."},  // 199
    {"{0} has no life left !", "¡A {0} no le queda ninguna vida!"},  // 200
    {"{0} has only one more life left !", "¡A {0} solo le queda una vida!"},  // 201
    {"{0} has {1} lives left !", "¡A {0} le quedan {1} vidas!"},  // 202
    {"{0} got {1} !", "¡{0} ha eliminado a {1}!"},  // 203
    {"You got {0} !", "¡Has eliminado a {0}!"},  // 204
    {"{0} got you !", "¡{0} te ha eliminado!"},  // 205
    {"My world {0}", "Mi mundo {0}"},  // 206
    {"This version has no network game.", "Esta versión no tiene juego en red."},  // 207
    {"No multiplayer world is installed.", "No hay ningún mundo multijugador instalado."},  // 208
    {"Not a server: {0} ({1}).", "No es un servidor: {0} ({1})."},  // 209
    {"Say:  {0}", "Di:  {0}"},  // 210
    {"Time left {0}", "Tiempo restante {0}"},  // 211
    {"the host does not answer", "el anfitrión no responde"},  // 212
    {"The game did not take us (full, or another version).", "La partida no nos ha aceptado (llena, u otra versión)."},  // 213
    {"The network game ended: {0}.", "La partida en red ha terminado: {0}."},  // 214
    {"Server:  {0}", "Servidor:  {0}"},  // 215
    {"The gamer services server for internet games: its name or address, :port if not 47831.", "El servidor de servicios de juego para partidas por internet: su nombre o dirección, :puerto si no es 47831."},  // 216
    {"Empty: none. OK keeps it; the game uses it from its next start.", "Vacío: ninguno. OK lo mantiene; el juego lo usa desde su próximo inicio."},  // 217
    {"Host address:  {0}", "Dirección del anfitrión:  {0}"},  // 218
    {"Its IP address or name (192.168.1.20, a ZeroTier address, a router's address).", "Su dirección IP o nombre (192.168.1.20, una dirección ZeroTier, la dirección de un router)."},  // 219
    {"Empty: the local network only. OK keeps it.", "Vacío: solo la red local. OK la mantiene."},  // 220
    {"You play as {0}.", "Juegas como {0}."},  // 221
    {"Signing in as {0} ...", "Iniciando sesión como {0} ..."},  // 222
    {"Server: {0}", "Servidor: {0}"},  // 223
    {"Sign in at the server", "Iniciar sesión en el servidor"},  // 224
    {"Internet games (local: here)", "Partidas por internet (local: aquí)"},  // 225
    {"Local games (internet: here)", "Partidas locales (internet: aquí)"},  // 226
    {"Host address: {0}", "Dirección del anfitrión: {0}"},  // 227
    {"Available games on the internet :", "Partidas disponibles en internet:"},  // 228
    {"No game found yet. Make a new one, or wait for one.", "Aún no hay partidas. Crea una nueva o espera a que haya una."},  // 229
    {"World: {0}", "Mundo: {0}"},  // 230
    {"Receiving the host's world ... {0} %", "Recibiendo el mundo del anfitrión ... {0} %"},  // 231
    {"  (host)", "  (anfitrión)"},  // 232
    {"  (you)", "  (tú)"},  // 233
    {"playing", "jugando"},  // 234
    {"Ready", "Listo"},  // 235
    {"1st", "1."},  // 236
    {"2nd", "2."},  // 237
    {"3rd", "3."},  // 238
    {"4th", "4."},  // 239
    {"Lives: {0}", "Vidas: {0}"},  // 240
    {"Time limit: none", "Límite de tiempo: ninguno"},  // 241
    {"Time limit: {0} min", "Límite de tiempo: {0} min"},  // 242
    {"Waiting for the host ...", "Esperando al anfitrión ..."},  // 243
    {"Start when every player is ready (two at least).", "Empieza cuando todos los jugadores estén listos (dos como mínimo)."},  // 244
    {"Colour", "Color"},  // 245
    {"Start", "Empezar"},  // 246
    {"Leave", "Salir"},  // 247
    {"Not an address: {0} ({1}).", "No es una dirección: {0} ({1})."},  // 248
    {"Games are searched on the local network.", "Las partidas se buscan en la red local."},  // 249
    {"Games are searched at {0} too.", "Las partidas se buscan también en {0}."},  // 250
    {"Games on the internet, through the server.", "Partidas por internet, a través del servidor."},  // 251
    {"Games on the local network.", "Partidas en la red local."},  // 252
    {"Could not join that game.", "No te has podido unir a esa partida."},  // 253
    {"The world {0} could not be started.", "No se ha podido iniciar el mundo {0}."},  // 254
    {"Mission #{0} could not be started.", "No se ha podido iniciar la misión {0}."},  // 255
    {"Back in the match !", "¡De vuelta en la partida!"},  // 256
    {"{0} kill, ", "{0} eliminación, "},  // 257
    {"{0} kills, ", "{0} eliminaciones, "},  // 258
    {"{0} death", "{0} muerte"},  // 259
    {"{0} deaths", "{0} muertes"},  // 260
    {"{0} could not be read.", "No se ha podido leer {0}."},  // 261
    {"{0} is back !", "¡{0} ha vuelto!"},  // 262
    {"No server: the local network only (from the next start).", "Sin servidor: solo la red local (desde el próximo inicio)."},  // 263
    {"The server {0} is used from the game's next start.", "El servidor {0} se usará desde el próximo inicio del juego."},  // 264
    {"the host left", "el anfitrión se ha ido"},  // 265
    {"removed by the host", "expulsado por el anfitrión"},  // 266
    {"signed out", "sesión cerrada"},  // 267
    {"the connection was lost", "se ha perdido la conexión"},  // 268
    {"the network could not start: {0}", "no se ha podido iniciar la red: {0}"},  // 269
    {"no sign-in: {0}", "sin sesión: {0}"},  // 270
    {"no search: {0}", "sin búsqueda: {0}"},  // 271
    {"search failed: {0}", "la búsqueda ha fallado: {0}"},  // 272
    {"the game could not be created: {0}", "no se ha podido crear la partida: {0}"},  // 273
    {"could not join: {0}", "no se ha podido unir: {0}"},  // 274
    {"this build has no network game", "esta versión no tiene juego en red"},  // 275
    {"Main hub", "Hub principal"},  // 276
    {"Bonus world", "Mundo extra"},  // 277
    {"World {0}", "Mundo {0}"},  // 278
    {"World {0}, mission {1}", "Mundo {0}, misión {1}"},  // 279
    {"World {0} could not be exported.", "No se ha podido exportar el mundo {0}."},  // 280
    {"Slot {0} has no world.", "La ranura {0} no tiene mundo."},  // 281
    {"World {0} exported: downloaded as {1}.", "Mundo {0} exportado: descargado como {1}."},  // 282
    {"World {0} exported to {1}.", "Mundo {0} exportado a {1}."},  // 283
    {"World {0} has no backup.", "El mundo {0} no tiene copia de seguridad."},  // 284
    {"World {0} is back as it was.", "El mundo {0} ha vuelto a como estaba."},  // 285
    {"World {0}: backup restored. Again: an older one.", "Mundo {0}: copia restaurada. Otra vez: una más antigua."},  // 286
    {"Imported: on the right; a click copies it into a slot.", "Importados: a la derecha; un clic lo copia en una ranura."},  // 287
    {"Click a world to bring back its backup.", "Haz clic en un mundo para recuperar su copia de seguridad."},  // 288
    {"Click a world to export it.", "Haz clic en un mundo para exportarlo."},  // 289
    {"Choose a .vwr file: it is listed on the right.", "Elige un archivo .vwr: aparece a la derecha."},  // 290
    {"Put .vwr files in {0}/: they are listed on the right.", "Pon archivos .vwr en {0}/: aparecen a la derecha."},  // 291
    {"World {0} deleted (Backups brings it back).", "Mundo {0} eliminado (Copias lo recupera)."},  // 292
    {"3D World Editor - Player {0}", "Editor de mundos 3D - Jugador {0}"},  // 293
    {"New world", "Nuevo mundo"},  // 294
    {"Delete?", "¿Eliminar?"},  // 295
    {"Restore", "Restaurar"},  // 296
    {"No backup", "Sin copia"},  // 297
    {"Backups", "Copias"},  // 298
    {"Other worlds", "Otros mundos"},  // 299
    {"(no free slot)", "(no hay ranura libre)"},  // 300
    {"(click: copy to a slot)", "(clic: copiar a una ranura)"},  // 301
    {"Delete {0}? Click its bin again.", "¿Eliminar {0}? Haz clic otra vez en su papelera."},  // 302
    {"{0} could not be deleted.", "No se ha podido eliminar {0}."},  // 303
    {"{0} deleted.", "{0} eliminado."},  // 304
    {"Type its name or use the keys: OK keeps it, Cancel leaves it as it was.", "Escribe su nombre o usa las teclas: OK lo mantiene, Cancelar lo deja como estaba."},  // 305
    {"The ombrix has no name now.", "El universo ya no tiene nombre."},  // 306
    {"Named {0}.", "Se llama {0}."},  // 307
    {"The name could not be kept.", "No se ha podido mantener el nombre."},  // 308
    {"Nothing to export: the ombrix has no place yet.", "Nada que exportar: el universo aún no tiene ningún lugar."},  // 309
    {" ({0} demo with it)", " (con {0} demo)"},  // 310
    {" ({0} demos with it)", " (con {0} demos)"},  // 311
    {"Ombrix exported: downloaded as {0}{1}.", "Universo exportado: descargado como {0}{1}."},  // 312
    {"Ombrix exported to {0}{1}.", "Universo exportado a {0}{1}."},  // 313
    {"Choose a .ombrix file: it is listed on the right.", "Elige un archivo .ombrix: aparece a la derecha."},  // 314
    {"Put .ombrix files in {0}/: they are listed on the right.", "Pon archivos .ombrix en {0}/: aparecen a la derecha."},  // 315
    {"{0} has no backup.", "{0} no tiene copia de seguridad."},  // 316
    {"{0} is back.", "{0} ha vuelto."},  // 317
    {"{0} is back as it was.", "{0} ha vuelto a como estaba."},  // 318
    {"{0}: backup restored. Again: an older one.", "{0}: copia restaurada. Otra vez: una más antigua."},  // 319
    {"The file is listed on the right: two clicks make it this ombrix.", "El archivo aparece a la derecha: dos clics lo convierten en este universo."},  // 320
    {"The ombrix has no place to delete.", "El universo no tiene ningún lugar que eliminar."},  // 321
    {"Delete the whole ombrix? Click again (Import brings it back).", "¿Eliminar todo el universo? Haz clic otra vez (Importar lo recupera)."},  // 322
    {"The ombrix could not be kept first: nothing was deleted.", "No se ha podido conservar antes el universo: no se ha eliminado nada."},  // 323
    {"Ombrix deleted, kept as {0} (Import brings it back).", "Universo eliminado, conservado como {0} (Importar lo recupera)."},  // 324
    {"Click a place to bring back its backup.", "Haz clic en un lugar para recuperar su copia de seguridad."},  // 325
    {"Replace this ombrix with {0}? Click it again.", "¿Reemplazar este universo por {0}? Haz clic otra vez."},  // 326
    {"{0} is not a ombrix this game can read.", "{0} no es un universo que este juego pueda leer."},  // 327
    {"{0} place", "{0} lugar"},  // 328
    {"{0} places", "{0} lugares"},  // 329
    {"{0}: {1} imported (Backups brings back the old ones).", "{0}: {1} importado (Copias recupera los antiguos)."},  // 330
    {"{0}: {1} and {2} (Pause > Record > Import) imported.", "{0}: {1} y {2} (Pausa > Grabar > Importar) importados."},  // 331
    {"{0} demo", "{0} demo"},  // 332
    {"{0} demos", "{0} demos"},  // 333
    {"{0} deleted (Backups brings it back).", "{0} eliminado (Copias lo recupera)."},  // 334
    {" - Player {0}", " - Jugador {0}"},  // 335
    {"(click: name it)", "(clic: nombrarlo)"},  // 336
    {"New", "Nuevo"},  // 337
    {"Hub", "Hub"},  // 338
    {"Bonus", "Extra"},  // 339
    {"Hub {0}", "Hub {0}"},  // 340
    {"Worlds (a click selects one)", "Mundos (un clic elige uno)"},  // 341
    {"World {0}: its hub and missions", "Mundo {0}: su hub y sus misiones"},  // 342
    {"Your own ombrix, played from the main menu's Ombrix button.", "Tu propio universo, que se juega desde el botón Universo del menú principal."},  // 343
    {"Main hub: world signs 1-14 lead to the worlds.", "Hub principal: las señales de mundo 1-14 llevan a los mundos."},  // 344
    {"World hub: mission signs 1-8, a door beside each but the first opens when the one before is won; the golden key ends the world. The return sign leads back.", "Hub de mundo: señales de misión 1-8, cada una con una puerta que, salvo la primera, se abre al ganar la anterior; la llave dorada termina el mundo. La señal de vuelta lleva atrás."},  // 345
    {"Faint: not made yet; a click makes it. The bin deletes (two clicks); Backups brings it back.", "Tenue: aún no creado; un clic lo crea. La papelera elimina (dos clics); Copias lo recupera."},  // 346
    {"Import a ombrix", "Importar un universo"},  // 347
    {"No .ombrix file to import yet.", "Aún no hay ningún archivo .ombrix para importar."},  // 348
    {"Replace? Click again", "¿Reemplazar? Otro clic"},  // 349
    {"Delete? Its bin again", "¿Eliminar? Otra vez su papelera"},  // 350
    {"Delete all? Again", "¿Eliminar todo? Otra vez"},  // 351
    {"Delete ombrix", "Eliminar universo"},  // 352
    {"Save", "Guardar"},  // 353
    {"Undo", "Deshacer"},  // 354
    {"Redo", "Rehacer"},  // 355
    {"Select 3D", "Selección 3D"},  // 356
    {"Remove", "Quitar"},  // 357
    {"Turn", "Girar"},  // 358
    {"Variant", "Variante"},  // 359
    {"Pick object", "Elegir objeto"},  // 360
    {"Set end", "Fijar final"},  // 361
    {"Next field", "Campo siguiente"},  // 362
    {"Value +", "Valor +"},  // 363
    {"Value -", "Valor -"},  // 364
    {"Delete obj", "Borrar obj."},  // 365
    {"Copy box", "Copiar caja"},  // 366
    {"Paste", "Pegar"},  // 367
    {"Turn copy", "Girar copia"},  // 368
    {"Mirror", "Espejo"},  // 369
    {"Box fill", "Rellenar caja"},  // 370
    {"Keep", "Mantener"},  // 371
    {"Reset XYZ", "Reiniciar XYZ"},  // 372
    {"Stop", "Parar"},  // 373
    {"Close tools", "Cerrar herram."},  // 374
    {"Tools", "Herramientas"},  // 375
    {"Move", "Mover"},  // 376
    {"Up", "Subir"},  // 377
    {"Down", "Bajar"},  // 378
    {"Y: fly  A: click", "Y: volar  A: clic"},  // 379
    {"Y: pointer  A: place  X: remove", "Y: puntero  A: poner  X: quitar"},  // 380
    {"PLACE", "PONER"},  // 381
    {"Not yet implemented.", "Aún no implementado."},  // 382
    {"{0} start X:{1} Y:{2} Z:{3}", "Inicio {0} X:{1} Y:{2} Z:{3}"},  // 383
    {"Red selection X:{0} Y:{1} Z:{2}", "Selección roja X:{0} Y:{1} Z:{2}"},  // 384
    {"{0} Mirvo: O turns, DEL removes", "Mirvo {0}: O gira, SUPR quita"},  // 385
    {"NOT SAVED: the file on disk is unchanged", "NO GUARDADO: el archivo del disco no ha cambiado"},  // 386
    {"Selection {0} x {1} x {2}: PLACE fills, remove clears, Cancel clears selection", "Selección {0} x {1} x {2}: PONER rellena, quitar vacía, Cancelar quita la selección"},  // 387
    {"Click where it goes (its end). ESC or a click on it: it stays.", "Haz clic donde va (su final). ESC o un clic sobre él: se queda."},  // 388
    {"C again on the other corner: copied. ESC: cancel", "C otra vez en la otra esquina: copiado. ESC: cancelar"},  // 389
    {"F again on the other corner: filled. ESC: cancel", "F otra vez en la otra esquina: rellenado. ESC: cancelar"},  // 390
    {", turned {0}", ", girado {0}"},  // 391
    {", mirrored", ", reflejado"},  // 392
    {"PASTING {0}: a click stamps it at the red preview", "PEGANDO {0}: un clic lo estampa en la vista previa roja"},  // 393
    {"CTRL+click: keeps what is under its air  Q: turn  X: mirror  P/ESC: stop", "CTRL+clic: mantiene lo que hay bajo su aire  Q: girar  X: reflejar  P/ESC: parar"},  // 394
    {"Copied {0}. P: paste it", "Copiado {0}. P: pegarlo"},  // 395
    {"LEFT CLICK/PLACE: cyan preview   DEL/MIDDLE: remove red selection", "CLIC IZQUIERDO/PONER: vista previa cian   SUPR/CENTRAL: quitar la selección roja"},  // 396
    {"Click the block just placed again: its next variant", "Haz clic otra vez en el bloque recién puesto: su siguiente variante"},  // 397
    {"V: next variant of the aimed block   CTRL+click: no cycling", "V: siguiente variante del bloque apuntado   CTRL+clic: sin ciclo"},  // 398
    {"O: turn the aimed tile, model, object or decor", "O: girar la baldosa, el modelo, el objeto o el decorado apuntado"},  // 399
    {"Lift or creature: place it, then click where it goes", "Ascensor o criatura: ponlo y haz clic donde va"},  // 400
    {"G: pick object/Mirvo start  T: object end  TAB +/-: values  DEL: remove", "G: elegir objeto/inicio de Mirvo  T: final del objeto  TAB +/-: valores  SUPR: quitar"},  // 401
    {"F: box fill  ESC: cancel  U/R: undo/redo  ENTER: save", "F: rellenar caja  ESC: cancelar  U/R: deshacer/rehacer  INTRO: guardar"},  // 402
    {"C C: copy a box (two corners)  P: paste it  Q: turn  X: mirror", "C C: copiar una caja (dos esquinas)  P: pegarla  Q: girar  X: reflejar"},  // 403
    {"M: music  ARROWS: background  RMB: look  WASD: fly  CTRL: up  SHIFT/Z: down", "M: música  FLECHAS: fondo  BDR: mirar  WASD: volar  CTRL: subir  SHIFT/Z: bajar"},  // 404
    {"SPACE/PLACE: place   SHIFT + NUMPAD: extend a 3D selection", "ESPACIO/PONER: poner   SHIFT + TECL. NUM.: ampliar una selección 3D"},  // 405
    {"NUMPAD: fixed coordinate  NUMPAD5: aim again  H: hide keys", "TECL. NUM.: coordenada fija  TECL. NUM. 5: apuntar de nuevo  H: ocultar teclas"},  // 406
    {"H: keys", "H: teclas"},  // 407
    {"Language", "Idioma"},  // 408
};
const std::uint64_t kSpanishTranslationCount = kTranslationRowCount;

}  // namespace OmbrixDravlin::Game
