#include "game/text/TranslationTables.h"

namespace OmbrixDravlin::Game {

constinit const TranslationRow kRussianTranslations[kTranslationRowCount] = {
    {"Import a demo: choose the file", "Импорт демо: выбери файл"},  // 0
    {"Save the recording", "Сохранить запись"},  // 1
    {"Name it: Save keeps it in My recordings, Discard drops it.", "Назови её: Сохранить кладёт её в Мои записи, Удалить её стирает."},  // 2
    {"Discard", "Удалить"},  // 3
    {"Discard the recording? Press Discard again.", "Удалить запись? Нажми Удалить ещё раз."},  // 4
    {"The recording was discarded.", "Запись удалена."},  // 5
    {"The recording could not be saved.", "Не удалось сохранить запись."},  // 6
    {"Saved in My recordings: {0}.", "Сохранено в Моих записях: {0}."},  // 7
    {"Recordings are made in a mission with Pause > Record and kept in My recordings.", "Записи делаются в миссии через Пауза > Запись и хранятся в Моих записях."},  // 8
    {"A recording of an older version cannot be a menu demo.", "Запись старой версии не может быть демо меню."},  // 9
    {"Add file", "Добавить файл"},  // 10
    {"Choose a recording first.", "Сначала выбери запись."},  // 11
    {"Delete", "Удалить"},  // 12
    {"Delete {0}? Press Delete again.", "Удалить {0}? Нажми Удалить ещё раз."},  // 13
    {"It is the file {0}.", "Это файл {0}."},  // 14
    {"It played differently than it was recorded.", "Она воспроизвелась не так, как была записана."},  // 15
    {"Menu demo", "Демо меню"},  // 16
    {"Menu demo: choose the position for {0}", "Демо меню: выбери позицию для {0}"},  // 17
    {"My recordings", "Мои записи"},  // 18
    {"My recordings, Export, Name or Original; record in a mission: Pause > Record.", "Мои записи, Экспорт, Имя или Оригинал; запись в миссии: Пауза > Запись."},  // 19
    {"Recorded with an older version: it may play differently.", "Записано старой версией: может играться иначе."},  // 20
    {"Rename", "Переименовать"},  // 21
    {"The recording could not be renamed. Use a name with a letter or digit.", "Не удалось переименовать запись. Нужно имя с буквой или цифрой."},  // 22
    {"older version: may play differently", "старая версия: может играться иначе"},  // 23
    {"Play", "Играть"},  // 24
    {"Home", "Домой"},  // 25
    {"Back", "Назад"},  // 26
    {"Restart", "Заново"},  // 27
    {"Continue", "Продолжить"},  // 28
    {"Setup", "Настройки"},  // 29
    {"Sound effects", "Звуковые эффекты"},  // 30
    {"Jump button on the right", "Кнопка прыжка справа"},  // 31
    {"Automatic zoom on action", "Автозум при действии"},  // 32
    {"Accelerometer", "Акселерометр"},  // 33
    {"{0} :\nErase progress", "{0}:\nСтереть прогресс"},  // 34
    {"Player {0}", "Игрок {0}"},  // 35
    {"Main gates : {0}/12", "Главные двери: {0}/12"},  // 36
    {"Secondary gates : {0}/52", "Малые двери: {0}/52"},  // 37
    {"Mirvo : {0}", "Мирво: {0}"},  // 38
    {" : {0} gate", ": {0} дверь"},  // 39
    {" : {0} gates", ": {0} двери|: {0} дверей|: {0} дверь"},  // 40
    {"Ombrix", "Набор"},  // 41
    {"Help", "Помощь"},  // 42
    {"Window", "Окно"},  // 43
    {"Fullscreen", "Полный экран"},  // 44
    {"Exit", "Выход"},  // 45
    {"Demo", "Демо"},  // 46
    {"Demos", "Демо"},  // 47
    {"3D World", "3D-мир"},  // 48
    {"Editor", "Редактор"},  // 49
    {"Loading", "Загрузка"},  // 50
    {"Record", "Запись"},  // 51
    {"Original", "Оригинал"},  // 52
    {"Nickname", "Прозвище"},  // 53
    {"Music", "Музыка"},  // 54
    {"Sensitivity", "Чувствительность"},  // 55
    {"3D terrain", "3D-рельеф"},  // 56
    {"3D effects\n{0}", "3D-эффекты\n{0}"},  // 57
    {"Off", "Выкл."},  // 58
    {"Low", "Низкое"},  // 59
    {"Medium", "Среднее"},  // 60
    {"High", "Высокое"},  // 61
    {"Ultra", "Ультра"},  // 62
    {"Frame rate: {0} fps", "Кадров в секунду: {0}"},  // 63
    {"Auto", "Авто"},  // 64
    {"Textures: {0}\n(next start)", "Текстуры: {0}\n(со следующего запуска)"},  // 65
    {"Fire", "Огонь"},  // 66
    {"Thank you for playing Ombrix Dravlin!", "Спасибо, что играл в Ombrix Dravlin!"},  // 67
    {"We hope Mirvo's ombrix was as much fun to play as to build.", "Надеемся, в набор Мирво было так же весело играть, как нам его строить."},  // 68
    {"Made by the Ombrix Dravlin team.", "Сделано командой Ombrix Dravlin."},  // 69
    {"A key, a click or a button closes the game.", "Клавиша, щелчок или кнопка закрывают игру."},  // 70
    {"Ombrix Dravlin - Controls", "Ombrix Dravlin - Управление"},  // 71
    {"KEYBOARD", "КЛАВИАТУРА"},  // 72
    {"GAMEPAD", "ГЕЙМПАД"},  // 73
    {"MOUSE", "МЫШЬ"},  // 74
    {"W / Up: walk forward", "W / Вверх: идти вперёд"},  // 75
    {"A D / Left Right: turn", "A D / Влево Вправо: поворот"},  // 76
    {"S / Down: turn around, then walk", "S / Вниз: развернуться и идти"},  // 77
    {"Left Ctrl: jump / helicopter up", "Левый Ctrl: прыжок / вертолёт вверх"},  // 78
    {"Space: action / enter / leave", "Пробел: действие / сесть / выйти"},  // 79
    {"F: vehicle glue; Ctrl: tank glue", "F: клей машины; Ctrl: клей танка"},  // 80
    {"X / Right Ctrl: back up", "X / Правый Ctrl: назад"},  // 81
    {"Left Shift: crouch / dive", "Левый Shift: присесть / нырнуть"},  // 82
    {"Crouch + S / Down: pull crate", "Присесть + S / Вниз: тянуть ящик"},  // 83
    {"Right Shift: look / helicopter up", "Правый Shift: обзор / вертолёт вверх"},  // 84
    {"Esc: pause / continue", "Esc: пауза / продолжить"},  // 85
    {"Enter: Play / Continue", "Enter: Играть / Продолжить"},  // 86
    {"F1: show / hide this help", "F1: показать / скрыть справку"},  // 87
    {"F3: first / third person", "F3: от первого / третьего лица"},  // 88
    {"F11: full screen", "F11: полный экран"},  // 89
    {"F5 / F4 / F6: speed 1x / 1.5x / 2x", "F5 / F4 / F6: скорость 1x / 1,5x / 2x"},  // 90
    {"Tab: slow / normal speed", "Tab: медленно / обычная скорость"},  // 91
    {"F12: cheat menu", "F12: меню читов"},  // 92
    {"F7 / F8: faster (quick cheat)", "F7 / F8: быстрее (быстрый чит)"},  // 93
    {"Left stick / D-pad: walk, turn", "Левый стик / крестовина: ходьба, поворот"},  // 94
    {"Down: turn around, then walk", "Вниз: развернуться и идти"},  // 95
    {"A: jump / helicopter up", "A: прыжок / вертолёт вверх"},  // 96
    {"A: Play / Continue in menus", "A: Играть / Продолжить в меню"},  // 97
    {"B / X: action / enter / leave", "B / X: действие / сесть / выйти"},  // 98
    {"LT (1 s): cheat keyboard", "LT (1 с): клавиатура читов"},  // 99
    {"RT: vehicle glue shot / drop", "RT: выстрел клеем машины / сброс"},  // 100
    {"RB: back up", "RB: назад"},  // 101
    {"LB: crouch / dive", "LB: присесть / нырнуть"},  // 102
    {"LB + Down: pull crate", "LB + Вниз: тянуть ящик"},  // 103
    {"Y: look up", "Y: взгляд вверх"},  // 104
    {"Start / Back: pause / continue", "Start / Back: пауза / продолжить"},  // 105
    {"Left click: menu buttons", "Левый щелчок: кнопки меню"},  // 106
    {"Hold left + drag: look around", "Держи левую + тяни: обзор"},  // 107
    {"Walking returns the camera", "Ходьба возвращает камеру"},  // 108
    {"Touch Fire: tank / helicopter glue", "Касание Огонь: клей танка / вертолёта"},  // 109
    {"Touch controls: touch screens only", "Сенсорное управление: только сенсорные экраны"},  // 110
    {"Type help: cheats explained", "Набери help: объяснение читов"},  // 111
    {"Cheats disabled", "Читы отключены"},  // 112
    {"[Close]", "[Закрыть]"},  // 113
    {"Game paused - F1 or Esc to close", "Игра на паузе - F1 или Esc, чтобы закрыть"},  // 114
    {"Name: {0}", "Имя: {0}"},  // 115
    {"Delete it? Click its bin again.", "Удалить? Щёлкни по корзине ещё раз."},  // 116
    {"Export", "Экспорт"},  // 117
    {"Import", "Импорт"},  // 118
    {"Name", "Имя"},  // 119
    {"Shift", "Shift"},  // 120
    {"Del", "Del"},  // 121
    {"Space", "Пробел"},  // 122
    {"Cancel", "Отмена"},  // 123
    {"Version {0}", "Версия {0}"},  // 124
    {"Message", "Сообщение"},  // 125
    {"Sure?", "Точно?"},  // 126
    {"REC", "REC"},  // 127
    {"Nickname:  {0}", "Прозвище:  {0}"},  // 128
    {"Shown in the menu and in the network game. Empty: {0}.", "Видно в меню и в сетевой игре. Пусто: {0}."},  // 129
    {"OK or Enter keeps it, Cancel or Escape leaves it as it was.", "OK или Enter сохраняет его, Отмена или Esc оставляет как было."},  // 130
    {"{0}'s nickname", "{0}: прозвище"},  // 131
    {"Watching {0}  ({1} life)", "Ты смотришь: {0}  ({1} жизнь)"},  // 132
    {"Watching {0}  ({1} lives)", "Ты смотришь: {0}  ({1} жизни)|Ты смотришь: {0}  ({1} жизней)|Ты смотришь: {0}  ({1} жизнь)"},  // 133
    {"Left / right: another player.  Space: the results.", "Влево / вправо: другой игрок.  Пробел: результаты."},  // 134
    {"The others play on: time left {0} (the host waits for the end).", "Остальные играют: осталось {0} (хост ждёт конца)."},  // 135
    {"Not created: {0}", "Не создано: {0}"},  // 136
    {"Mission {0}: the world as shipped again.", "Миссия {0}: мир снова как в оригинале."},  // 137
    {"Mission {0}: the world as shipped from the next start.", "Миссия {0}: мир как в оригинале со следующего запуска."},  // 138
    {"Recorded", "Записано"},  // 139
    {"Shipped", "Оригинал"},  // 140
    {"Empty", "Пусто"},  // 141
    {"Ombrix {0}", "Набор {0}"},  // 142
    {"Mission {0}", "Миссия {0}"},  // 143
    {"(unplayable)", "(не играется)"},  // 144
    {"Click a position to export its demo.", "Щёлкни позицию, чтобы экспортировать её демо."},  // 145
    {"Click a recorded position to name its demo.", "Щёлкни записанную позицию, чтобы назвать её демо."},  // 146
    {"Position {0} plays its shipped demo again.", "Позиция {0} снова играет своё оригинальное демо."},  // 147
    {"Type its name or use the keys: OK keeps it, Cancel leaves it.", "Введи имя или используй клавиши: OK сохраняет, Отмена оставляет."},  // 148
    {"Position {0}: a name needs a letter or a digit; it was left as it was.", "Позиция {0}: имени нужна буква или цифра; оно не изменилось."},  // 149
    {"Position {0} is named {1}.", "Позиция {0} названа {1}."},  // 150
    {"Position {0} could not be named.", "Не удалось назвать позицию {0}."},  // 151
    {"Name the demo in position {0}", "Назови демо на позиции {0}"},  // 152
    {"Name a demo: choose its position", "Назвать демо: выбери его позицию"},  // 153
    {"Export a demo: choose its position", "Экспорт демо: выбери его позицию"},  // 154
    {"The demo positions", "Позиции демо"},  // 155
    {"Record a demo: choose its position", "Запись демо: выбери его позицию"},  // 156
    {"Put .odemo files in {0}/ to import them.", "Положи файлы .odemo в {0}/, чтобы их импортировать."},  // 157
    {"ombrix {0}, {1} s", "набор {0}, {1} с"},  // 158
    {"mission {0}, {1} s", "миссия {0}, {1} с"},  // 159
    {"Choose a .odemo file: it is listed here.", "Выбери файл .odemo: он появится здесь."},  // 160
    {"Position {0} has no recording of yours to name.", "На позиции {0} нет твоей записи, чтобы её назвать."},  // 161
    {"The recording in position {0} cannot be read.", "Запись на позиции {0} не читается."},  // 162
    {"Position {0} has no demo to export.", "На позиции {0} нет демо для экспорта."},  // 163
    {"Demo {0} exported: downloaded as {1}.", "Демо {0} экспортировано: скачано как {1}."},  // 164
    {"Demo {0} exported to {1}.", "Демо {0} экспортировано в {1}."},  // 165
    {"{0} cannot be imported: {1}.", "{0} нельзя импортировать: {1}."},  // 166
    {"Position {0} plays {1} now.", "Позиция {0} теперь играет {1}."},  // 167
    {"The demo could not be recorded.", "Не удалось записать демо."},  // 168
    {"missing", "отсутствует"},  // 169
    {"damaged or not a demo", "повреждено или не демо"},  // 170
    {"another demo format", "другой формат демо"},  // 171
    {"recorded with another simulation revision", "записано с другой версией симуляции"},  // 172
    {"its world is missing", "его мир отсутствует"},  // 173
    {"plays from its own world copy", "играет из своей копии мира"},  // 174
    {"its world has changed", "его мир изменился"},  // 175
    {"unknown", "неизвестно"},  // 176
    {"Multiplayer", "Мультиплеер"},  // 177
    {"Yellow", "Жёлтый"},  // 178
    {"Orange", "Оранжевый"},  // 179
    {"Blue", "Синий"},  // 180
    {"Green", "Зелёный"},  // 181
    {"Available games on the network :", "Доступные игры в сети:"},  // 182
    {"Join selected game", "Войти в выбранную игру"},  // 183
    {"New game", "Новая игра"},  // 184
    {"Update list", "Обновить список"},  // 185
    {"Player list :", "Список игроков:"},  // 186
    {"Chat zone :", "Чат:"},  // 187
    {"Send message", "Отправить сообщение"},  // 188
    {"Ready ?", "Готов?"},  // 189
    {"Congratulations, you won, you're the only survivor!", "Поздравляем, ты победил, ты единственный выживший!"},  // 190
    {"<<<<    P A U S E    >>>>", "<<<<    П А У З А    >>>>"},  // 191
    {"Time is up !", "Время вышло!"},  // 192
    {"Time is up ! You won: the most lives left.", "Время вышло! Ты победил: у тебя больше всего жизней."},  // 193
    {"Time is up ! You share the first place.", "Время вышло! Ты делишь первое место."},  // 194
    {"Server: none", "Сервер: нет"},  // 195
    {"Host address: none", "Адрес хоста: нет"},  // 196
    {"Mission #{0}", "Миссия {0}"},  // 197
    {"{0} has left the game ...", "{0} покинул игру ..."},  // 198
    {"{0} has been just knocked out ...", "{0} только что выбит ..."},  // 199
    {"{0} has no life left !", "У {0} не осталось жизней!"},  // 200
    {"{0} has only one more life left !", "{0}: осталась одна жизнь!"},  // 201
    {"{0} has {1} lives left !", "{0}: осталось {1} жизни!|{0}: осталось {1} жизней!|{0}: осталась {1} жизнь!"},  // 202
    {"{0} got {1} !", "{0} попал в {1}!"},  // 203
    {"You got {0} !", "Ты попал в {0}!"},  // 204
    {"{0} got you !", "{0} попал в тебя!"},  // 205
    {"My world {0}", "Мой мир {0}"},  // 206
    {"This version has no network game.", "В этой версии нет сетевой игры."},  // 207
    {"No multiplayer world is installed.", "Не установлен ни один мир для мультиплеера."},  // 208
    {"Not a server: {0} ({1}).", "Это не сервер: {0} ({1})."},  // 209
    {"Say:  {0}", "Сказать:  {0}"},  // 210
    {"Time left {0}", "Осталось {0}"},  // 211
    {"the host does not answer", "хост не отвечает"},  // 212
    {"The game did not take us (full, or another version).", "Игра нас не приняла (полна или другая версия)."},  // 213
    {"The network game ended: {0}.", "Сетевая игра окончена: {0}."},  // 214
    {"Server:  {0}", "Сервер:  {0}"},  // 215
    {"The gamer services server for internet games: its name or address, :port if not 47831.", "Сервер игровых служб для игр по интернету: его имя или адрес, :порт, если не 47831."},  // 216
    {"Empty: none. OK keeps it; the game uses it from its next start.", "Пусто: нет. OK сохраняет; игра использует его со следующего запуска."},  // 217
    {"Host address:  {0}", "Адрес хоста:  {0}"},  // 218
    {"Its IP address or name (192.168.1.20, a ZeroTier address, a router's address).", "Его IP-адрес или имя (192.168.1.20, адрес ZeroTier, адрес роутера)."},  // 219
    {"Empty: the local network only. OK keeps it.", "Пусто: только локальная сеть. OK сохраняет."},  // 220
    {"You play as {0}.", "Ты играешь как {0}."},  // 221
    {"Signing in as {0} ...", "Вход как {0} ..."},  // 222
    {"Server: {0}", "Сервер: {0}"},  // 223
    {"Sign in at the server", "Войти на сервере"},  // 224
    {"Internet games (local: here)", "Игры в интернете (локальные: здесь)"},  // 225
    {"Local games (internet: here)", "Локальные игры (интернет: здесь)"},  // 226
    {"Host address: {0}", "Адрес хоста: {0}"},  // 227
    {"Available games on the internet :", "Доступные игры в интернете:"},  // 228
    {"No game found yet. Make a new one, or wait for one.", "Игр пока нет. Создай новую или подожди."},  // 229
    {"World: {0}", "Мир: {0}"},  // 230
    {"Receiving the host's world ... {0} %", "Получение мира хоста ... {0} %"},  // 231
    {"  (host)", "  (хост)"},  // 232
    {"  (you)", "  (ты)"},  // 233
    {"playing", "играет"},  // 234
    {"Ready", "Готов"},  // 235
    {"1st", "1-й"},  // 236
    {"2nd", "2-й"},  // 237
    {"3rd", "3-й"},  // 238
    {"4th", "4-й"},  // 239
    {"Lives: {0}", "Жизни: {0}"},  // 240
    {"Time limit: none", "Лимит времени: нет"},  // 241
    {"Time limit: {0} min", "Лимит времени: {0} мин"},  // 242
    {"Waiting for the host ...", "Ожидание хоста ..."},  // 243
    {"Start when every player is ready (two at least).", "Старт, когда все игроки готовы (минимум двое)."},  // 244
    {"Colour", "Цвет"},  // 245
    {"Start", "Старт"},  // 246
    {"Leave", "Уйти"},  // 247
    {"Not an address: {0} ({1}).", "Это не адрес: {0} ({1})."},  // 248
    {"Games are searched on the local network.", "Игры ищутся в локальной сети."},  // 249
    {"Games are searched at {0} too.", "Игры ищутся также на {0}."},  // 250
    {"Games on the internet, through the server.", "Игры в интернете, через сервер."},  // 251
    {"Games on the local network.", "Игры в локальной сети."},  // 252
    {"Could not join that game.", "Не удалось войти в эту игру."},  // 253
    {"The world {0} could not be started.", "Не удалось запустить мир {0}."},  // 254
    {"Mission #{0} could not be started.", "Миссию {0} не удалось запустить."},  // 255
    {"Back in the match !", "Снова в матче!"},  // 256
    {"{0} kill, ", "{0} попадание, "},  // 257
    {"{0} kills, ", "{0} попадания, |{0} попаданий, |{0} попадание, "},  // 258
    {"{0} death", "{0} смерть"},  // 259
    {"{0} deaths", "{0} смерти|{0} смертей|{0} смерть"},  // 260
    {"{0} could not be read.", "Не удалось прочитать {0}."},  // 261
    {"{0} is back !", "{0} вернулся!"},  // 262
    {"No server: the local network only (from the next start).", "Нет сервера: только локальная сеть (со следующего запуска)."},  // 263
    {"The server {0} is used from the game's next start.", "Сервер {0} будет использован со следующего запуска игры."},  // 264
    {"the host left", "хост вышел"},  // 265
    {"removed by the host", "удалён хостом"},  // 266
    {"signed out", "выход из аккаунта"},  // 267
    {"the connection was lost", "соединение потеряно"},  // 268
    {"the network could not start: {0}", "не удалось запустить сеть: {0}"},  // 269
    {"no sign-in: {0}", "нет входа: {0}"},  // 270
    {"no search: {0}", "нет поиска: {0}"},  // 271
    {"search failed: {0}", "поиск не удался: {0}"},  // 272
    {"the game could not be created: {0}", "не удалось создать игру: {0}"},  // 273
    {"could not join: {0}", "не удалось войти: {0}"},  // 274
    {"this build has no network game", "в этой сборке нет сетевой игры"},  // 275
    {"Main hub", "Главный хаб"},  // 276
    {"Bonus world", "Бонусный мир"},  // 277
    {"World {0}", "Мир {0}"},  // 278
    {"World {0}, mission {1}", "Мир {0}, миссия {1}"},  // 279
    {"World {0} could not be exported.", "Не удалось экспортировать мир {0}."},  // 280
    {"Slot {0} has no world.", "В слоте {0} нет мира."},  // 281
    {"World {0} exported: downloaded as {1}.", "Мир {0} экспортирован: скачан как {1}."},  // 282
    {"World {0} exported to {1}.", "Мир {0} экспортирован в {1}."},  // 283
    {"World {0} has no backup.", "У мира {0} нет резервной копии."},  // 284
    {"World {0} is back as it was.", "Мир {0} снова такой, как был."},  // 285
    {"World {0}: backup restored. Again: an older one.", "Мир {0}: копия восстановлена. Ещё раз: более старая."},  // 286
    {"Imported: on the right; a click copies it into a slot.", "Импортированные: справа; щелчок копирует в слот."},  // 287
    {"Click a world to bring back its backup.", "Щёлкни мир, чтобы вернуть его копию."},  // 288
    {"Click a world to export it.", "Щёлкни мир, чтобы экспортировать его."},  // 289
    {"Choose a .vwr file: it is listed on the right.", "Выбери файл .vwr: он появится справа."},  // 290
    {"Put .vwr files in {0}/: they are listed on the right.", "Положи файлы .vwr в {0}/: они появятся справа."},  // 291
    {"World {0} deleted (Backups brings it back).", "Мир {0} удалён (Копии вернут его)."},  // 292
    {"3D World Editor - Player {0}", "3D-редактор - Игрок {0}"},  // 293
    {"New world", "Новый мир"},  // 294
    {"Delete?", "Удалить?"},  // 295
    {"Restore", "Восстановить"},  // 296
    {"No backup", "Нет копии"},  // 297
    {"Backups", "Копии"},  // 298
    {"Other worlds", "Другие миры"},  // 299
    {"(no free slot)", "(нет свободного слота)"},  // 300
    {"(click: copy to a slot)", "(щелчок: копия в слот)"},  // 301
    {"Delete {0}? Click its bin again.", "Удалить {0}? Щёлкни по корзине ещё раз."},  // 302
    {"{0} could not be deleted.", "Не удалось удалить {0}."},  // 303
    {"{0} deleted.", "{0} удалено."},  // 304
    {"Type its name or use the keys: OK keeps it, Cancel leaves it as it was.", "Введи имя или используй клавиши: OK сохраняет, Отмена оставляет как было."},  // 305
    {"The ombrix has no name now.", "У набора теперь нет имени."},  // 306
    {"Named {0}.", "Названо {0}."},  // 307
    {"The name could not be kept.", "Не удалось сохранить имя."},  // 308
    {"Nothing to export: the ombrix has no place yet.", "Нечего экспортировать: в наборе пока нет мест."},  // 309
    {" ({0} demo with it)", " (с {0} демо)"},  // 310
    {" ({0} demos with it)", " (с {0} демо)"},  // 311
    {"Ombrix exported: downloaded as {0}{1}.", "Набор экспортирован: скачан как {0}{1}."},  // 312
    {"Ombrix exported to {0}{1}.", "Набор экспортирован в {0}{1}."},  // 313
    {"Choose a .ombrix file: it is listed on the right.", "Выбери файл .ombrix: он появится справа."},  // 314
    {"Put .ombrix files in {0}/: they are listed on the right.", "Положи файлы .ombrix в {0}/: они появятся справа."},  // 315
    {"{0} has no backup.", "У {0} нет резервной копии."},  // 316
    {"{0} is back.", "{0} вернулся."},  // 317
    {"{0} is back as it was.", "{0} снова такой, как был."},  // 318
    {"{0}: backup restored. Again: an older one.", "{0}: копия восстановлена. Ещё раз: более старая."},  // 319
    {"The file is listed on the right: two clicks make it this ombrix.", "Файл справа: два щелчка сделают его этим набором."},  // 320
    {"The ombrix has no place to delete.", "В наборе нет мест для удаления."},  // 321
    {"Delete the whole ombrix? Click again (Import brings it back).", "Удалить весь набор? Щёлкни ещё раз (Импорт вернёт его)."},  // 322
    {"The ombrix could not be kept first: nothing was deleted.", "Не удалось сначала сохранить набор: ничего не удалено."},  // 323
    {"Ombrix deleted, kept as {0} (Import brings it back).", "Набор удалён, сохранён как {0} (Импорт вернёт его)."},  // 324
    {"Click a place to bring back its backup.", "Щёлкни место, чтобы вернуть его копию."},  // 325
    {"Replace this ombrix with {0}? Click it again.", "Заменить этот набор на {0}? Щёлкни ещё раз."},  // 326
    {"{0} is not a ombrix this game can read.", "{0} - не набор, который эта игра может прочитать."},  // 327
    {"{0} place", "{0} место"},  // 328
    {"{0} places", "{0} места|{0} мест|{0} место"},  // 329
    {"{0}: {1} imported (Backups brings back the old ones).", "{0}: {1} импортировано (Копии вернут старые)."},  // 330
    {"{0}: {1} and {2} (Pause > Record > Import) imported.", "{0}: {1} и {2} (Пауза > Запись > Импорт) импортированы."},  // 331
    {"{0} demo", "{0} демо"},  // 332
    {"{0} demos", "{0} демо"},  // 333
    {"{0} deleted (Backups brings it back).", "{0} удалено (Копии вернут его)."},  // 334
    {" - Player {0}", " - Игрок {0}"},  // 335
    {"(click: name it)", "(щелчок: назвать)"},  // 336
    {"New", "Новое"},  // 337
    {"Hub", "Хаб"},  // 338
    {"Bonus", "Бонус"},  // 339
    {"Hub {0}", "Хаб {0}"},  // 340
    {"Worlds (a click selects one)", "Миры (щелчок выбирает один)"},  // 341
    {"World {0}: its hub and missions", "Мир {0}: его хаб и миссии"},  // 342
    {"Your own ombrix, played from the main menu's Ombrix button.", "Твой собственный набор, играется кнопкой Набор в главном меню."},  // 343
    {"Main hub: world signs 1-14 lead to the worlds.", "Главный хаб: знаки миров 1-14 ведут в миры."},  // 344
    {"World hub: mission signs 1-8, a door beside each but the first opens when the one before is won; the golden key ends the world. The return sign leads back.", "Хаб мира: знаки миссий 1-8, дверь у каждого, кроме первого, открывается после победы в предыдущей; золотой ключ завершает мир. Знак возврата ведёт назад."},  // 345
    {"Faint: not made yet; a click makes it. The bin deletes (two clicks); Backups brings it back.", "Бледное: ещё не создано; щелчок создаёт. Корзина удаляет (два щелчка); Копии вернут его."},  // 346
    {"Import a ombrix", "Импорт набора"},  // 347
    {"No .ombrix file to import yet.", "Пока нет файла .ombrix для импорта."},  // 348
    {"Replace? Click again", "Заменить? Ещё щелчок"},  // 349
    {"Delete? Its bin again", "Удалить? Корзину ещё раз"},  // 350
    {"Delete all? Again", "Удалить всё? Ещё раз"},  // 351
    {"Delete ombrix", "Удалить набор"},  // 352
    {"Save", "Сохранить"},  // 353
    {"Undo", "Отменить"},  // 354
    {"Redo", "Повторить"},  // 355
    {"Select 3D", "3D-выбор"},  // 356
    {"Remove", "Убрать"},  // 357
    {"Turn", "Повернуть"},  // 358
    {"Variant", "Вариант"},  // 359
    {"Pick object", "Выбрать объект"},  // 360
    {"Set end", "Задать конец"},  // 361
    {"Next field", "След. поле"},  // 362
    {"Value +", "Значение +"},  // 363
    {"Value -", "Значение -"},  // 364
    {"Delete obj", "Удалить объект"},  // 365
    {"Copy box", "Копировать блок"},  // 366
    {"Paste", "Вставить"},  // 367
    {"Turn copy", "Повернуть копию"},  // 368
    {"Mirror", "Отразить"},  // 369
    {"Box fill", "Заливка блока"},  // 370
    {"Keep", "Оставить"},  // 371
    {"Reset XYZ", "Сброс XYZ"},  // 372
    {"Stop", "Стоп"},  // 373
    {"Close tools", "Закрыть инструменты"},  // 374
    {"Tools", "Инструменты"},  // 375
    {"Move", "Сдвиг"},  // 376
    {"Up", "Вверх"},  // 377
    {"Down", "Вниз"},  // 378
    {"Y: fly  A: click", "Y: полёт  A: щелчок"},  // 379
    {"Y: pointer  A: place  X: remove", "Y: указатель  A: ставить  X: убрать"},  // 380
    {"PLACE", "СТАВЬ"},  // 381
    {"Not yet implemented.", "Пока не реализовано."},  // 382
    {"{0} start X:{1} Y:{2} Z:{3}", "Старт {0} X:{1} Y:{2} Z:{3}"},  // 383
    {"Red selection X:{0} Y:{1} Z:{2}", "Красный выбор X:{0} Y:{1} Z:{2}"},  // 384
    {"{0} Mirvo: O turns, DEL removes", "Мирво {0}: O поворачивает, DEL убирает"},  // 385
    {"NOT SAVED: the file on disk is unchanged", "НЕ СОХРАНЕНО: файл на диске не изменён"},  // 386
    {"Selection {0} x {1} x {2}: PLACE fills, remove clears, Cancel clears selection", "Выбор {0} x {1} x {2}: СТАВЬ заполняет, убрать очищает, Отмена снимает выбор"},  // 387
    {"Click where it goes (its end). ESC or a click on it: it stays.", "Щёлкни, куда он идёт (его конец). ESC или щелчок по нему: остаётся."},  // 388
    {"C again on the other corner: copied. ESC: cancel", "C ещё раз в другом углу: скопировано. ESC: отмена"},  // 389
    {"F again on the other corner: filled. ESC: cancel", "F ещё раз в другом углу: заполнено. ESC: отмена"},  // 390
    {", turned {0}", ", повёрнуто {0}"},  // 391
    {", mirrored", ", отражено"},  // 392
    {"PASTING {0}: a click stamps it at the red preview", "ВСТАВКА {0}: щелчок ставит её у красного предпросмотра"},  // 393
    {"CTRL+click: keeps what is under its air  Q: turn  X: mirror  P/ESC: stop", "CTRL+щелчок: сохраняет то, что под её воздухом  Q: поворот  X: отразить  P/ESC: стоп"},  // 394
    {"Copied {0}. P: paste it", "Скопировано {0}. P: вставить"},  // 395
    {"LEFT CLICK/PLACE: cyan preview   DEL/MIDDLE: remove red selection", "ЛЕВЫЙ ЩЕЛЧОК/СТАВЬ: голубой предпросмотр   DEL/СРЕДНЯЯ: убрать красный выбор"},  // 396
    {"Click the block just placed again: its next variant", "Щёлкни только что поставленный блок снова: его следующий вариант"},  // 397
    {"V: next variant of the aimed block   CTRL+click: no cycling", "V: следующий вариант блока в прицеле   CTRL+щелчок: без перебора"},  // 398
    {"O: turn the aimed tile, model, object or decor", "O: повернуть плитку, модель, объект или декор в прицеле"},  // 399
    {"Lift or creature: place it, then click where it goes", "Лифт или существо: поставь, потом щёлкни, куда он идёт"},  // 400
    {"G: pick object/Mirvo start  T: object end  TAB +/-: values  DEL: remove", "G: выбрать объект/старт Мирво  T: конец объекта  TAB +/-: значения  DEL: убрать"},  // 401
    {"F: box fill  ESC: cancel  U/R: undo/redo  ENTER: save", "F: заливка блока  ESC: отмена  U/R: отменить/повторить  ENTER: сохранить"},  // 402
    {"C C: copy a box (two corners)  P: paste it  Q: turn  X: mirror", "C C: копировать блок (два угла)  P: вставить  Q: поворот  X: отразить"},  // 403
    {"M: music  ARROWS: background  RMB: look  WASD: fly  CTRL: up  SHIFT/Z: down", "M: музыка  СТРЕЛКИ: фон  ПКМ: обзор  WASD: полёт  CTRL: вверх  SHIFT/Z: вниз"},  // 404
    {"SPACE/PLACE: place   SHIFT + NUMPAD: extend a 3D selection", "ПРОБЕЛ/СТАВЬ: ставить   SHIFT + NUMPAD: расширить 3D-выбор"},  // 405
    {"NUMPAD: fixed coordinate  NUMPAD5: aim again  H: hide keys", "NUMPAD: фиксированная координата  NUMPAD5: прицелиться снова  H: скрыть клавиши"},  // 406
    {"H: keys", "H: клавиши"},  // 407
    {"Language", "Язык"},  // 408
};
const std::uint64_t kRussianTranslationCount = kTranslationRowCount;

}  // namespace OmbrixDravlin::Game
