#include "game/text/TranslationTables.h"

namespace OmbrixDravlin::Game {

constinit const TranslationRow kUkrainianTranslations[kTranslationRowCount] = {
    {"Import a demo: choose the file", "Імпорт демо: вибери файл"},  // 0
    {"Save the recording", "Зберегти запис"},  // 1
    {"Name it: Save keeps it in My recordings, Discard drops it.", "Назви його: Зберегти кладе його в Мої записи, Видалити його стирає."},  // 2
    {"Discard", "Видалити"},  // 3
    {"Discard the recording? Press Discard again.", "Видалити запис? Натисни Видалити ще раз."},  // 4
    {"The recording was discarded.", "Запис видалено."},  // 5
    {"The recording could not be saved.", "Не вдалося зберегти запис."},  // 6
    {"Saved in My recordings: {0}.", "Збережено в Моїх записах: {0}."},  // 7
    {"Recordings are made in a mission with Pause > Record and kept in My recordings.", "Записи робляться в місії через Пауза > Запис і зберігаються в Моїх записах."},  // 8
    {"A recording of an older version cannot be a menu demo.", "Запис старої версії не може бути демо меню."},  // 9
    {"Add file", "Додати файл"},  // 10
    {"Choose a recording first.", "Спершу вибери запис."},  // 11
    {"Delete", "Видалити"},  // 12
    {"Delete {0}? Press Delete again.", "Видалити {0}? Натисни Видалити ще раз."},  // 13
    {"It is the file {0}.", "Це файл {0}."},  // 14
    {"It played differently than it was recorded.", "Він відтворився не так, як був записаний."},  // 15
    {"Menu demo", "Демо меню"},  // 16
    {"Menu demo: choose the position for {0}", "Демо меню: вибери позицію для {0}"},  // 17
    {"My recordings", "Мої записи"},  // 18
    {"My recordings, Export, Name or Original; record in a mission: Pause > Record.", "Мої записи, Експорт, Назва або Оригінал; запис у місії: Пауза > Запис."},  // 19
    {"Recorded with an older version: it may play differently.", "Записано старою версією: може грати інакше."},  // 20
    {"Rename", "Перейменувати"},  // 21
    {"The recording could not be renamed. Use a name with a letter or digit.", "Не вдалося перейменувати запис. Потрібна назва з літерою чи цифрою."},  // 22
    {"older version: may play differently", "стара версія: може грати інакше"},  // 23
    {"Play", "Грати"},  // 24
    {"Home", "Додому"},  // 25
    {"Back", "Назад"},  // 26
    {"Restart", "Заново"},  // 27
    {"Continue", "Продовжити"},  // 28
    {"Setup", "Налаштування"},  // 29
    {"Sound effects", "Звукові ефекти"},  // 30
    {"Jump button on the right", "Кнопка стрибка праворуч"},  // 31
    {"Automatic zoom on action", "Автозум під час дії"},  // 32
    {"Accelerometer", "Акселерометр"},  // 33
    {"{0} :\nErase progress", "{0}:\nСтерти прогрес"},  // 34
    {"Player {0}", "Гравець {0}"},  // 35
    {"Main gates : {0}/12", "Головні брами: {0}/12"},  // 36
    {"Secondary gates : {0}/52", "Бічні брами: {0}/52"},  // 37
    {"Mirvo : {0}", "Мирво: {0}"},  // 38
    {" : {0} gate", ": {0} брама"},  // 39
    {" : {0} gates", ": {0} брами|: {0} брам|: {0} брама"},  // 40
    {"Ombrix", "Набір"},  // 41
    {"Help", "Довідка"},  // 42
    {"Window", "Вікно"},  // 43
    {"Fullscreen", "Повний екран"},  // 44
    {"Exit", "Вихід"},  // 45
    {"Demo", "Демо"},  // 46
    {"Demos", "Демо"},  // 47
    {"3D World", "3D-світ"},  // 48
    {"Editor", "Редактор"},  // 49
    {"Loading", "Завантаження"},  // 50
    {"Record", "Запис"},  // 51
    {"Original", "Оригінал"},  // 52
    {"Nickname", "Прізвисько"},  // 53
    {"Music", "Музика"},  // 54
    {"Sensitivity", "Чутливість"},  // 55
    {"3D terrain", "3D-рельєф"},  // 56
    {"3D effects\n{0}", "3D-ефекти\n{0}"},  // 57
    {"Off", "Вимк."},  // 58
    {"Low", "Низька"},  // 59
    {"Medium", "Середня"},  // 60
    {"High", "Висока"},  // 61
    {"Ultra", "Ультра"},  // 62
    {"Frame rate: {0} fps", "Кадрів за секунду: {0}"},  // 63
    {"Auto", "Авто"},  // 64
    {"Textures: {0}\n(next start)", "Текстури: {0}\n(з наступного запуску)"},  // 65
    {"Fire", "Вогонь"},  // 66
    {"Thank you for playing Ombrix Dravlin!", "Дякуємо, що грав в Ombrix Dravlin!"},  // 67
    {"We hope Mirvo's ombrix was as much fun to play as to build.", "Сподіваємося, у набір Мирво було так само весело грати, як нам його будувати."},  // 68
    {"Made by the Ombrix Dravlin team.", "Створено командою Ombrix Dravlin."},  // 69
    {"A key, a click or a button closes the game.", "Клавіша, клацання або кнопка закривають гру."},  // 70
    {"Ombrix Dravlin - Controls", "Ombrix Dravlin - Керування"},  // 71
    {"KEYBOARD", "КЛАВІАТУРА"},  // 72
    {"GAMEPAD", "ГЕЙМПАД"},  // 73
    {"MOUSE", "МИША"},  // 74
    {"W / Up: walk forward", "W / Вгору: іти вперед"},  // 75
    {"A D / Left Right: turn", "A D / Ліворуч Праворуч: поворот"},  // 76
    {"S / Down: turn around, then walk", "S / Вниз: розвернутися й іти"},  // 77
    {"Left Ctrl: jump / helicopter up", "Лівий Ctrl: стрибок / гелікоптер вгору"},  // 78
    {"Space: action / enter / leave", "Пробіл: дія / сісти / вийти"},  // 79
    {"F: vehicle glue; Ctrl: tank glue", "F: клей машини; Ctrl: клей танка"},  // 80
    {"X / Right Ctrl: back up", "X / Правий Ctrl: назад"},  // 81
    {"Left Shift: crouch / dive", "Лівий Shift: присісти / пірнути"},  // 82
    {"Crouch + S / Down: pull crate", "Присісти + S / Вниз: тягти ящик"},  // 83
    {"Right Shift: look / helicopter up", "Правий Shift: огляд / гелікоптер вгору"},  // 84
    {"Esc: pause / continue", "Esc: пауза / продовжити"},  // 85
    {"Enter: Play / Continue", "Enter: Грати / Продовжити"},  // 86
    {"F1: show / hide this help", "F1: показати / сховати довідку"},  // 87
    {"F3: first / third person", "F3: від першої / третьої особи"},  // 88
    {"F11: full screen", "F11: повний екран"},  // 89
    {"F5 / F4 / F6: speed 1x / 1.5x / 2x", "F5 / F4 / F6: швидкість 1x / 1,5x / 2x"},  // 90
    {"Tab: slow / normal speed", "Tab: повільна / звичайна швидкість"},  // 91
    {"F12: cheat menu", "F12: меню читів"},  // 92
    {"F7 / F8: faster (quick cheat)", "F7 / F8: швидше (швидкий чит)"},  // 93
    {"Left stick / D-pad: walk, turn", "Лівий стік / хрестовина: ходьба, поворот"},  // 94
    {"Down: turn around, then walk", "Вниз: розвернутися й іти"},  // 95
    {"A: jump / helicopter up", "A: стрибок / гелікоптер вгору"},  // 96
    {"A: Play / Continue in menus", "A: Грати / Продовжити в меню"},  // 97
    {"B / X: action / enter / leave", "B / X: дія / сісти / вийти"},  // 98
    {"LT (1 s): cheat keyboard", "LT (1 с): клавіатура читів"},  // 99
    {"RT: vehicle glue shot / drop", "RT: постріл клеєм машини / скинути"},  // 100
    {"RB: back up", "RB: назад"},  // 101
    {"LB: crouch / dive", "LB: присісти / пірнути"},  // 102
    {"LB + Down: pull crate", "LB + Вниз: тягти ящик"},  // 103
    {"Y: look up", "Y: погляд угору"},  // 104
    {"Start / Back: pause / continue", "Start / Back: пауза / продовжити"},  // 105
    {"Left click: menu buttons", "Ліве клацання: кнопки меню"},  // 106
    {"Hold left + drag: look around", "Тримай ліву + тягни: огляд"},  // 107
    {"Walking returns the camera", "Ходьба повертає камеру"},  // 108
    {"Touch Fire: tank / helicopter glue", "Дотик Вогонь: клей танка / гелікоптера"},  // 109
    {"Touch controls: touch screens only", "Сенсорне керування: лише сенсорні екрани"},  // 110
    {"Type help: cheats explained", "Набери help: пояснення читів"},  // 111
    {"Cheats disabled", "Чити вимкнено"},  // 112
    {"[Close]", "[Закрити]"},  // 113
    {"Game paused - F1 or Esc to close", "Гру призупинено - F1 або Esc, щоб закрити"},  // 114
    {"Name: {0}", "Ім'я: {0}"},  // 115
    {"Delete it? Click its bin again.", "Видалити? Клацни по кошику ще раз."},  // 116
    {"Export", "Експорт"},  // 117
    {"Import", "Імпорт"},  // 118
    {"Name", "Ім'я"},  // 119
    {"Shift", "Shift"},  // 120
    {"Del", "Del"},  // 121
    {"Space", "Пробіл"},  // 122
    {"Cancel", "Скасувати"},  // 123
    {"Version {0}", "Версія {0}"},  // 124
    {"Message", "Повідомлення"},  // 125
    {"Sure?", "Точно?"},  // 126
    {"REC", "REC"},  // 127
    {"Nickname:  {0}", "Прізвисько:  {0}"},  // 128
    {"Shown in the menu and in the network game. Empty: {0}.", "Видно в меню і в мережевій грі. Порожнє: {0}."},  // 129
    {"OK or Enter keeps it, Cancel or Escape leaves it as it was.", "OK або Enter зберігає його, Скасувати або Esc лишає як було."},  // 130
    {"{0}'s nickname", "{0}: прізвисько"},  // 131
    {"Watching {0}  ({1} life)", "Ти дивишся: {0}  ({1} життя)"},  // 132
    {"Watching {0}  ({1} lives)", "Ти дивишся: {0}  ({1} життя)|Ти дивишся: {0}  ({1} життів)|Ти дивишся: {0}  ({1} життя)"},  // 133
    {"Left / right: another player.  Space: the results.", "Ліворуч / праворуч: інший гравець.  Пробіл: результати."},  // 134
    {"The others play on: time left {0} (the host waits for the end).", "Інші грають далі: лишилося {0} (хост чекає на кінець)."},  // 135
    {"Not created: {0}", "Не створено: {0}"},  // 136
    {"Mission {0}: the world as shipped again.", "Місія {0}: світ знову як в оригіналі."},  // 137
    {"Mission {0}: the world as shipped from the next start.", "Місія {0}: світ як в оригіналі з наступного запуску."},  // 138
    {"Recorded", "Записано"},  // 139
    {"Shipped", "Оригінал"},  // 140
    {"Empty", "Порожньо"},  // 141
    {"Ombrix {0}", "Набір {0}"},  // 142
    {"Mission {0}", "Місія {0}"},  // 143
    {"(unplayable)", "(не грається)"},  // 144
    {"Click a position to export its demo.", "Клацни позицію, щоб експортувати її демо."},  // 145
    {"Click a recorded position to name its demo.", "Клацни записану позицію, щоб назвати її демо."},  // 146
    {"Position {0} plays its shipped demo again.", "Позиція {0} знову грає своє оригінальне демо."},  // 147
    {"Type its name or use the keys: OK keeps it, Cancel leaves it.", "Введи ім'я або скористайся клавішами: OK зберігає, Скасувати лишає."},  // 148
    {"Position {0}: a name needs a letter or a digit; it was left as it was.", "Позиція {0}: назві потрібна літера чи цифра; вона не змінилася."},  // 149
    {"Position {0} is named {1}.", "Позиція {0} має назву {1}."},  // 150
    {"Position {0} could not be named.", "Не вдалося назвати позицію {0}."},  // 151
    {"Name the demo in position {0}", "Назви демо на позиції {0}"},  // 152
    {"Name a demo: choose its position", "Назвати демо: вибери його позицію"},  // 153
    {"Export a demo: choose its position", "Експорт демо: вибери його позицію"},  // 154
    {"The demo positions", "Позиції демо"},  // 155
    {"Record a demo: choose its position", "Запис демо: вибери його позицію"},  // 156
    {"Put .odemo files in {0}/ to import them.", "Поклади файли .odemo в {0}/, щоб їх імпортувати."},  // 157
    {"ombrix {0}, {1} s", "набір {0}, {1} с"},  // 158
    {"mission {0}, {1} s", "місія {0}, {1} с"},  // 159
    {"Choose a .odemo file: it is listed here.", "Вибери файл .odemo: він з'явиться тут."},  // 160
    {"Position {0} has no recording of yours to name.", "На позиції {0} немає твого запису, щоб його назвати."},  // 161
    {"The recording in position {0} cannot be read.", "Запис на позиції {0} не читається."},  // 162
    {"Position {0} has no demo to export.", "На позиції {0} немає демо для експорту."},  // 163
    {"Demo {0} exported: downloaded as {1}.", "Демо {0} експортовано: завантажено як {1}."},  // 164
    {"Demo {0} exported to {1}.", "Демо {0} експортовано в {1}."},  // 165
    {"{0} cannot be imported: {1}.", "{0} не можна імпортувати: {1}."},  // 166
    {"Position {0} plays {1} now.", "Позиція {0} тепер грає {1}."},  // 167
    {"The demo could not be recorded.", "Не вдалося записати демо."},  // 168
    {"missing", "відсутній"},  // 169
    {"damaged or not a demo", "пошкоджено або не демо"},  // 170
    {"another demo format", "інший формат демо"},  // 171
    {"recorded with another simulation revision", "записано з іншою версією симуляції"},  // 172
    {"its world is missing", "його світ відсутній"},  // 173
    {"plays from its own world copy", "грає з власної копії світу"},  // 174
    {"its world has changed", "його світ змінився"},  // 175
    {"unknown", "невідомо"},  // 176
    {"Multiplayer", "Мультиплеєр"},  // 177
    {"Yellow", "Жовтий"},  // 178
    {"Orange", "Помаранчевий"},  // 179
    {"Blue", "Синій"},  // 180
    {"Green", "Зелений"},  // 181
    {"Available games on the network :", "Доступні ігри в мережі:"},  // 182
    {"Join selected game", "Приєднатися до вибраної гри"},  // 183
    {"New game", "Нова гра"},  // 184
    {"Update list", "Оновити список"},  // 185
    {"Player list :", "Список гравців:"},  // 186
    {"Chat zone :", "Чат:"},  // 187
    {"Send message", "Надіслати повідомлення"},  // 188
    {"Ready ?", "Готовий?"},  // 189
    {"Congratulations, you won, you're the only survivor!", "Вітаємо, ти переміг, ти єдиний, хто вижив!"},  // 190
    {"<<<<    P A U S E    >>>>", "<<<<    П А У З А    >>>>"},  // 191
    {"Time is up !", "Час вийшов!"},  // 192
    {"Time is up ! You won: the most lives left.", "Час вийшов! Ти переміг: у тебе найбільше життів."},  // 193
    {"Time is up ! You share the first place.", "Час вийшов! Ти ділиш перше місце."},  // 194
    {"Server: none", "Сервер: немає"},  // 195
    {"Host address: none", "Адреса хоста: немає"},  // 196
    {"Mission #{0}", "Місія {0}"},  // 197
    {"{0} has left the game ...", "{0} покинув гру ..."},  // 198
    {"{0} has been just knocked out ...", "{0} щойно вибито ..."},  // 199
    {"{0} has no life left !", "У {0} не лишилося життів!"},  // 200
    {"{0} has only one more life left !", "{0}: лишилося одне життя!"},  // 201
    {"{0} has {1} lives left !", "{0}: лишилося {1} життя!|{0}: лишилося {1} життів!|{0}: лишилося {1} життя!"},  // 202
    {"{0} got {1} !", "{0} влучив у {1}!"},  // 203
    {"You got {0} !", "Ти влучив у {0}!"},  // 204
    {"{0} got you !", "{0} влучив у тебе!"},  // 205
    {"My world {0}", "Мій світ {0}"},  // 206
    {"This version has no network game.", "У цій версії немає мережевої гри."},  // 207
    {"No multiplayer world is installed.", "Не встановлено жодного світу для мультиплеєра."},  // 208
    {"Not a server: {0} ({1}).", "Це не сервер: {0} ({1})."},  // 209
    {"Say:  {0}", "Сказати:  {0}"},  // 210
    {"Time left {0}", "Лишилося {0}"},  // 211
    {"the host does not answer", "хост не відповідає"},  // 212
    {"The game did not take us (full, or another version).", "Гра нас не прийняла (повна або інша версія)."},  // 213
    {"The network game ended: {0}.", "Мережеву гру завершено: {0}."},  // 214
    {"Server:  {0}", "Сервер:  {0}"},  // 215
    {"The gamer services server for internet games: its name or address, :port if not 47831.", "Сервер ігрових служб для ігор через інтернет: його ім'я або адреса, :порт, якщо не 47831."},  // 216
    {"Empty: none. OK keeps it; the game uses it from its next start.", "Порожньо: немає. OK зберігає; гра використає його з наступного запуску."},  // 217
    {"Host address:  {0}", "Адреса хоста:  {0}"},  // 218
    {"Its IP address or name (192.168.1.20, a ZeroTier address, a router's address).", "Його IP-адреса або ім'я (192.168.1.20, адреса ZeroTier, адреса роутера)."},  // 219
    {"Empty: the local network only. OK keeps it.", "Порожньо: лише локальна мережа. OK зберігає."},  // 220
    {"You play as {0}.", "Ти граєш як {0}."},  // 221
    {"Signing in as {0} ...", "Вхід як {0} ..."},  // 222
    {"Server: {0}", "Сервер: {0}"},  // 223
    {"Sign in at the server", "Увійти на сервері"},  // 224
    {"Internet games (local: here)", "Ігри в інтернеті (локальні: тут)"},  // 225
    {"Local games (internet: here)", "Локальні ігри (інтернет: тут)"},  // 226
    {"Host address: {0}", "Адреса хоста: {0}"},  // 227
    {"Available games on the internet :", "Доступні ігри в інтернеті:"},  // 228
    {"No game found yet. Make a new one, or wait for one.", "Ігор поки немає. Створи нову або зачекай."},  // 229
    {"World: {0}", "Світ: {0}"},  // 230
    {"Receiving the host's world ... {0} %", "Отримання світу хоста ... {0} %"},  // 231
    {"  (host)", "  (хост)"},  // 232
    {"  (you)", "  (ти)"},  // 233
    {"playing", "грає"},  // 234
    {"Ready", "Готовий"},  // 235
    {"1st", "1-й"},  // 236
    {"2nd", "2-й"},  // 237
    {"3rd", "3-й"},  // 238
    {"4th", "4-й"},  // 239
    {"Lives: {0}", "Життя: {0}"},  // 240
    {"Time limit: none", "Ліміт часу: немає"},  // 241
    {"Time limit: {0} min", "Ліміт часу: {0} хв"},  // 242
    {"Waiting for the host ...", "Очікування хоста ..."},  // 243
    {"Start when every player is ready (two at least).", "Старт, коли всі гравці готові (щонайменше двоє)."},  // 244
    {"Colour", "Колір"},  // 245
    {"Start", "Старт"},  // 246
    {"Leave", "Піти"},  // 247
    {"Not an address: {0} ({1}).", "Це не адреса: {0} ({1})."},  // 248
    {"Games are searched on the local network.", "Ігри шукаються в локальній мережі."},  // 249
    {"Games are searched at {0} too.", "Ігри шукаються також на {0}."},  // 250
    {"Games on the internet, through the server.", "Ігри в інтернеті, через сервер."},  // 251
    {"Games on the local network.", "Ігри в локальній мережі."},  // 252
    {"Could not join that game.", "Не вдалося приєднатися до цієї гри."},  // 253
    {"The world {0} could not be started.", "Не вдалося запустити світ {0}."},  // 254
    {"Mission #{0} could not be started.", "Місію {0} не вдалося запустити."},  // 255
    {"Back in the match !", "Знову в матчі!"},  // 256
    {"{0} kill, ", "{0} влучання, "},  // 257
    {"{0} kills, ", "{0} влучання, |{0} влучань, |{0} влучання, "},  // 258
    {"{0} death", "{0} смерть"},  // 259
    {"{0} deaths", "{0} смерті|{0} смертей|{0} смерть"},  // 260
    {"{0} could not be read.", "Не вдалося прочитати {0}."},  // 261
    {"{0} is back !", "{0} повернувся!"},  // 262
    {"No server: the local network only (from the next start).", "Без сервера: лише локальна мережа (з наступного запуску)."},  // 263
    {"The server {0} is used from the game's next start.", "Сервер {0} буде використано з наступного запуску гри."},  // 264
    {"the host left", "хост вийшов"},  // 265
    {"removed by the host", "вилучено хостом"},  // 266
    {"signed out", "вихід з акаунта"},  // 267
    {"the connection was lost", "з'єднання втрачено"},  // 268
    {"the network could not start: {0}", "не вдалося запустити мережу: {0}"},  // 269
    {"no sign-in: {0}", "немає входу: {0}"},  // 270
    {"no search: {0}", "немає пошуку: {0}"},  // 271
    {"search failed: {0}", "пошук не вдався: {0}"},  // 272
    {"the game could not be created: {0}", "не вдалося створити гру: {0}"},  // 273
    {"could not join: {0}", "не вдалося приєднатися: {0}"},  // 274
    {"this build has no network game", "у цій збірці немає мережевої гри"},  // 275
    {"Main hub", "Головний хаб"},  // 276
    {"Bonus world", "Бонусний світ"},  // 277
    {"World {0}", "Світ {0}"},  // 278
    {"World {0}, mission {1}", "Світ {0}, місія {1}"},  // 279
    {"World {0} could not be exported.", "Не вдалося експортувати світ {0}."},  // 280
    {"Slot {0} has no world.", "У слоті {0} немає світу."},  // 281
    {"World {0} exported: downloaded as {1}.", "Світ {0} експортовано: завантажено як {1}."},  // 282
    {"World {0} exported to {1}.", "Світ {0} експортовано в {1}."},  // 283
    {"World {0} has no backup.", "Світ {0} не має резервної копії."},  // 284
    {"World {0} is back as it was.", "Світ {0} знову такий, як був."},  // 285
    {"World {0}: backup restored. Again: an older one.", "Світ {0}: копію відновлено. Ще раз: старішу."},  // 286
    {"Imported: on the right; a click copies it into a slot.", "Імпортовані: праворуч; клацання копіює в слот."},  // 287
    {"Click a world to bring back its backup.", "Клацни світ, щоб повернути його копію."},  // 288
    {"Click a world to export it.", "Клацни світ, щоб експортувати його."},  // 289
    {"Choose a .vwr file: it is listed on the right.", "Вибери файл .vwr: він з'явиться праворуч."},  // 290
    {"Put .vwr files in {0}/: they are listed on the right.", "Поклади файли .vwr в {0}/: вони з'являться праворуч."},  // 291
    {"World {0} deleted (Backups brings it back).", "Світ {0} видалено (Копії повернуть його)."},  // 292
    {"3D World Editor - Player {0}", "3D-редактор - Гравець {0}"},  // 293
    {"New world", "Новий світ"},  // 294
    {"Delete?", "Видалити?"},  // 295
    {"Restore", "Відновити"},  // 296
    {"No backup", "Немає копії"},  // 297
    {"Backups", "Копії"},  // 298
    {"Other worlds", "Інші світи"},  // 299
    {"(no free slot)", "(немає вільного слота)"},  // 300
    {"(click: copy to a slot)", "(клацання: копія в слот)"},  // 301
    {"Delete {0}? Click its bin again.", "Видалити {0}? Клацни по кошику ще раз."},  // 302
    {"{0} could not be deleted.", "Не вдалося видалити {0}."},  // 303
    {"{0} deleted.", "{0} видалено."},  // 304
    {"Type its name or use the keys: OK keeps it, Cancel leaves it as it was.", "Введи ім'я або скористайся клавішами: OK зберігає, Скасувати лишає як було."},  // 305
    {"The ombrix has no name now.", "Набір тепер не має назви."},  // 306
    {"Named {0}.", "Названо {0}."},  // 307
    {"The name could not be kept.", "Не вдалося зберегти назву."},  // 308
    {"Nothing to export: the ombrix has no place yet.", "Нічого експортувати: у наборі ще немає місць."},  // 309
    {" ({0} demo with it)", " (з {0} демо)"},  // 310
    {" ({0} demos with it)", " (з {0} демо)"},  // 311
    {"Ombrix exported: downloaded as {0}{1}.", "Набір експортовано: завантажено як {0}{1}."},  // 312
    {"Ombrix exported to {0}{1}.", "Набір експортовано в {0}{1}."},  // 313
    {"Choose a .ombrix file: it is listed on the right.", "Вибери файл .ombrix: він з'явиться праворуч."},  // 314
    {"Put .ombrix files in {0}/: they are listed on the right.", "Поклади файли .ombrix в {0}/: вони з'являться праворуч."},  // 315
    {"{0} has no backup.", "{0} не має резервної копії."},  // 316
    {"{0} is back.", "{0} повернувся."},  // 317
    {"{0} is back as it was.", "{0} знову такий, як був."},  // 318
    {"{0}: backup restored. Again: an older one.", "{0}: копію відновлено. Ще раз: старішу."},  // 319
    {"The file is listed on the right: two clicks make it this ombrix.", "Файл праворуч: два клацання зроблять його цим набором."},  // 320
    {"The ombrix has no place to delete.", "У наборі немає місць для видалення."},  // 321
    {"Delete the whole ombrix? Click again (Import brings it back).", "Видалити весь набір? Клацни ще раз (Імпорт поверне його)."},  // 322
    {"The ombrix could not be kept first: nothing was deleted.", "Не вдалося спершу зберегти набір: нічого не видалено."},  // 323
    {"Ombrix deleted, kept as {0} (Import brings it back).", "Набір видалено, збережено як {0} (Імпорт поверне його)."},  // 324
    {"Click a place to bring back its backup.", "Клацни місце, щоб повернути його копію."},  // 325
    {"Replace this ombrix with {0}? Click it again.", "Замінити цей набір на {0}? Клацни ще раз."},  // 326
    {"{0} is not a ombrix this game can read.", "{0} - не набір, який ця гра може прочитати."},  // 327
    {"{0} place", "{0} місце"},  // 328
    {"{0} places", "{0} місця|{0} місць|{0} місце"},  // 329
    {"{0}: {1} imported (Backups brings back the old ones).", "{0}: {1} імпортовано (Копії повернуть старі)."},  // 330
    {"{0}: {1} and {2} (Pause > Record > Import) imported.", "{0}: {1} і {2} (Пауза > Запис > Імпорт) імпортовано."},  // 331
    {"{0} demo", "{0} демо"},  // 332
    {"{0} demos", "{0} демо"},  // 333
    {"{0} deleted (Backups brings it back).", "{0} видалено (Копії повернуть його)."},  // 334
    {" - Player {0}", " - Гравець {0}"},  // 335
    {"(click: name it)", "(клацання: назвати)"},  // 336
    {"New", "Нове"},  // 337
    {"Hub", "Хаб"},  // 338
    {"Bonus", "Бонус"},  // 339
    {"Hub {0}", "Хаб {0}"},  // 340
    {"Worlds (a click selects one)", "Світи (клацання вибирає один)"},  // 341
    {"World {0}: its hub and missions", "Світ {0}: його хаб і місії"},  // 342
    {"Your own ombrix, played from the main menu's Ombrix button.", "Твій власний набір, грається кнопкою Набір у головному меню."},  // 343
    {"Main hub: world signs 1-14 lead to the worlds.", "Головний хаб: знаки світів 1-14 ведуть у світи."},  // 344
    {"World hub: mission signs 1-8, a door beside each but the first opens when the one before is won; the golden key ends the world. The return sign leads back.", "Хаб світу: знаки місій 1-8, двері біля кожного, крім першого, відчиняються після перемоги в попередній; золотий ключ завершує світ. Знак повернення веде назад."},  // 345
    {"Faint: not made yet; a click makes it. The bin deletes (two clicks); Backups brings it back.", "Бліде: ще не створено; клацання створює. Кошик видаляє (два клацання); Копії повернуть його."},  // 346
    {"Import a ombrix", "Імпорт набору"},  // 347
    {"No .ombrix file to import yet.", "Ще немає файлу .ombrix для імпорту."},  // 348
    {"Replace? Click again", "Замінити? Ще клацання"},  // 349
    {"Delete? Its bin again", "Видалити? Кошик ще раз"},  // 350
    {"Delete all? Again", "Видалити все? Ще раз"},  // 351
    {"Delete ombrix", "Видалити набір"},  // 352
    {"Save", "Зберегти"},  // 353
    {"Undo", "Відмінити"},  // 354
    {"Redo", "Повторити"},  // 355
    {"Select 3D", "3D-вибір"},  // 356
    {"Remove", "Прибрати"},  // 357
    {"Turn", "Повернути"},  // 358
    {"Variant", "Варіант"},  // 359
    {"Pick object", "Вибрати об'єкт"},  // 360
    {"Set end", "Задати кінець"},  // 361
    {"Next field", "Наст. поле"},  // 362
    {"Value +", "Значення +"},  // 363
    {"Value -", "Значення -"},  // 364
    {"Delete obj", "Видалити об'єкт"},  // 365
    {"Copy box", "Копіювати блок"},  // 366
    {"Paste", "Вставити"},  // 367
    {"Turn copy", "Повернути копію"},  // 368
    {"Mirror", "Віддзеркалити"},  // 369
    {"Box fill", "Заливка блока"},  // 370
    {"Keep", "Лишити"},  // 371
    {"Reset XYZ", "Скинути XYZ"},  // 372
    {"Stop", "Стоп"},  // 373
    {"Close tools", "Закрити інструменти"},  // 374
    {"Tools", "Інструменти"},  // 375
    {"Move", "Зсув"},  // 376
    {"Up", "Вгору"},  // 377
    {"Down", "Вниз"},  // 378
    {"Y: fly  A: click", "Y: політ  A: клацання"},  // 379
    {"Y: pointer  A: place  X: remove", "Y: вказівник  A: ставити  X: прибрати"},  // 380
    {"PLACE", "СТАВ"},  // 381
    {"Not yet implemented.", "Ще не реалізовано."},  // 382
    {"{0} start X:{1} Y:{2} Z:{3}", "Старт {0} X:{1} Y:{2} Z:{3}"},  // 383
    {"Red selection X:{0} Y:{1} Z:{2}", "Червоний вибір X:{0} Y:{1} Z:{2}"},  // 384
    {"{0} Mirvo: O turns, DEL removes", "Мирво {0}: O повертає, DEL прибирає"},  // 385
    {"NOT SAVED: the file on disk is unchanged", "НЕ ЗБЕРЕЖЕНО: файл на диску не змінено"},  // 386
    {"Selection {0} x {1} x {2}: PLACE fills, remove clears, Cancel clears selection", "Вибір {0} x {1} x {2}: СТАВ заповнює, прибрати очищує, Скасувати знімає вибір"},  // 387
    {"Click where it goes (its end). ESC or a click on it: it stays.", "Клацни, куди він іде (його кінець). ESC або клацання по ньому: лишається."},  // 388
    {"C again on the other corner: copied. ESC: cancel", "C ще раз у іншому куті: скопійовано. ESC: скасувати"},  // 389
    {"F again on the other corner: filled. ESC: cancel", "F ще раз у іншому куті: заповнено. ESC: скасувати"},  // 390
    {", turned {0}", ", повернуто {0}"},  // 391
    {", mirrored", ", віддзеркалено"},  // 392
    {"PASTING {0}: a click stamps it at the red preview", "ВСТАВЛЕННЯ {0}: клацання ставить її біля червоного перегляду"},  // 393
    {"CTRL+click: keeps what is under its air  Q: turn  X: mirror  P/ESC: stop", "CTRL+клацання: лишає те, що під її повітрям  Q: поворот  X: віддзеркалити  P/ESC: стоп"},  // 394
    {"Copied {0}. P: paste it", "Скопійовано {0}. P: вставити"},  // 395
    {"LEFT CLICK/PLACE: cyan preview   DEL/MIDDLE: remove red selection", "ЛІВЕ КЛАЦАННЯ/СТАВ: блакитний перегляд   DEL/СЕРЕДНЯ: прибрати червоний вибір"},  // 396
    {"Click the block just placed again: its next variant", "Клацни щойно поставлений блок знову: його наступний варіант"},  // 397
    {"V: next variant of the aimed block   CTRL+click: no cycling", "V: наступний варіант блока в прицілі   CTRL+клацання: без перебору"},  // 398
    {"O: turn the aimed tile, model, object or decor", "O: повернути плитку, модель, об'єкт чи декор у прицілі"},  // 399
    {"Lift or creature: place it, then click where it goes", "Ліфт або істота: постав, потім клацни, куди він іде"},  // 400
    {"G: pick object/Mirvo start  T: object end  TAB +/-: values  DEL: remove", "G: вибрати об'єкт/старт Мирво  T: кінець об'єкта  TAB +/-: значення  DEL: прибрати"},  // 401
    {"F: box fill  ESC: cancel  U/R: undo/redo  ENTER: save", "F: заливка блока  ESC: скасувати  U/R: відмінити/повторити  ENTER: зберегти"},  // 402
    {"C C: copy a box (two corners)  P: paste it  Q: turn  X: mirror", "C C: копіювати блок (два кути)  P: вставити  Q: поворот  X: віддзеркалити"},  // 403
    {"M: music  ARROWS: background  RMB: look  WASD: fly  CTRL: up  SHIFT/Z: down", "M: музика  СТРІЛКИ: тло  ПКМ: огляд  WASD: політ  CTRL: вгору  SHIFT/Z: вниз"},  // 404
    {"SPACE/PLACE: place   SHIFT + NUMPAD: extend a 3D selection", "ПРОБІЛ/СТАВ: ставити   SHIFT + NUMPAD: розширити 3D-вибір"},  // 405
    {"NUMPAD: fixed coordinate  NUMPAD5: aim again  H: hide keys", "NUMPAD: фіксована координата  NUMPAD5: націлитися знову  H: сховати клавіші"},  // 406
    {"H: keys", "H: клавіші"},  // 407
    {"Language", "Мова"},  // 408
};
const std::uint64_t kUkrainianTranslationCount = kTranslationRowCount;

}  // namespace OmbrixDravlin::Game
