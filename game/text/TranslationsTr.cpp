#include "game/text/TranslationTables.h"

namespace OmbrixDravlin::Game {

// constinit: without it the compiler may fill this large table at start-up instead of at compile time.
constinit const TranslationRow kTurkishTranslations[kTranslationRowCount] = {
    {"Import a demo: choose the file", "Demo içe aktar: dosyayı seç"},  // 0
    {"Save the recording", "Kaydı sakla"},  // 1
    {"Name it: Save keeps it in My recordings, Discard drops it.", "Ad ver: Kaydet, Kayıtlarım içinde saklar; Çöpe at siler."},  // 2
    {"Discard", "Çöpe at"},  // 3
    {"Discard the recording? Press Discard again.", "Kayıt atılsın mı? Tekrar Çöpe at düğmesine bas."},  // 4
    {"The recording was discarded.", "Kayıt atıldı."},  // 5
    {"The recording could not be saved.", "Kayıt kaydedilemedi."},  // 6
    {"Saved in My recordings: {0}.", "Kayıtlarım içine kaydedildi: {0}."},  // 7
    {"Recordings are made in a mission with Pause > Record and kept in My recordings.", "Kayıtlar bir görevde Mola > Kayıt ile yapılır ve Kayıtlarım içinde saklanır."},  // 8
    {"A recording of an older version cannot be a menu demo.", "Eski bir sürümün kaydı menü demosu olamaz."},  // 9
    {"Add file", "Dosya ekle"},  // 10
    {"Choose a recording first.", "Önce bir kayıt seç."},  // 11
    {"Delete", "Sil"},  // 12
    {"Delete {0}? Press Delete again.", "{0} silinsin mi? Tekrar Sil düğmesine bas."},  // 13
    {"It is the file {0}.", "Bu, {0} dosyası."},  // 14
    {"It played differently than it was recorded.", "Kaydedildiğinden farklı oynandı."},  // 15
    {"Menu demo", "Menü demosu"},  // 16
    {"Menu demo: choose the position for {0}", "Menü demosu: {0} için konumu seç"},  // 17
    {"My recordings", "Kayıtlarım"},  // 18
    {"My recordings, Export, Name or Original; record in a mission: Pause > Record.", "Kayıtlarım, Dışa aktar, Adlandır veya Orijinal; görevde kayıt: Mola > Kayıt."},  // 19
    {"Recorded with an older version: it may play differently.", "Eski bir sürümle kaydedildi: farklı oynayabilir."},  // 20
    {"Rename", "Ad değiştir"},  // 21
    {"The recording could not be renamed. Use a name with a letter or digit.", "Kayıt yeniden adlandırılamadı. Harf veya rakam içeren bir ad kullan."},  // 22
    {"older version: may play differently", "eski sürüm: farklı oynayabilir"},  // 23
    {"Play", "Oyna"},  // 24
    {"Home", "Ana menü"},  // 25
    {"Back", "Geri"},  // 26
    {"Restart", "Yeniden başlat"},  // 27
    {"Continue", "Devam"},  // 28
    {"Setup", "Ayarlar"},  // 29
    {"Sound effects", "Ses efektleri"},  // 30
    {"Jump button on the right", "Zıplama düğmesi sağda"},  // 31
    {"Automatic zoom on action", "Eylemde otomatik yakınlaştırma"},  // 32
    {"Accelerometer", "İvmeölçer"},  // 33
    {"{0} :\nErase progress", "{0}:\nİlerlemeyi sil"},  // 34
    {"Player {0}", "Oyuncu {0}"},  // 35
    {"Main gates : {0}/12", "Ana kapılar: {0}/12"},  // 36
    {"Secondary gates : {0}/52", "İkincil kapılar: {0}/52"},  // 37
    {"Mirvo : {0}", "Mirvo: {0}"},  // 38
    {" : {0} gate", ": {0} kapı"},  // 39
    {" : {0} gates", ": {0} kapı"},  // 40
    {"Ombrix", "Ombrix paketim"},  // 41
    {"Help", "Yardım"},  // 42
    {"Window", "Pencere"},  // 43
    {"Fullscreen", "Tam ekran"},  // 44
    {"Exit", "Çıkış"},  // 45
    {"Demo", "Demo"},  // 46
    {"Demos", "Demolar"},  // 47
    {"3D World", "3D Dünya"},  // 48
    {"Editor", "Editörü"},  // 49
    {"Loading", "Yükleniyor"},  // 50
    {"Record", "Kayıt"},  // 51
    {"Original", "Orijinal"},  // 52
    {"Nickname", "Takma ad"},  // 53
    {"Music", "Müzik"},  // 54
    {"Sensitivity", "Hassasiyet"},  // 55
    {"3D terrain", "3D arazi"},  // 56
    {"3D effects\n{0}", "3D efektler\n{0}"},  // 57
    {"Off", "Kapalı"},  // 58
    {"Low", "Düşük"},  // 59
    {"Medium", "Orta"},  // 60
    {"High", "Yüksek"},  // 61
    {"Ultra", "Ultra"},  // 62
    {"Frame rate: {0} fps", "Kare hızı: {0} fps"},  // 63
    {"Auto", "Otomatik"},  // 64
    {"Textures: {0}\n(next start)", "Dokular: {0}\n(sonraki açılış)"},  // 65
    {"Fire", "Ateş"},  // 66
    {"Thank you for playing Ombrix Dravlin!", "Ombrix Dravlin oynadığın için teşekkürler!"},  // 67
    {"We hope Mirvo's ombrix was as much fun to play as to build.", "Umarız Mirvo ile ombrix oynamak, yapmak kadar eğlenceliydi."},  // 68
    {"Made by the Ombrix Dravlin team.", "Ombrix Dravlin ekibi tarafından yapıldı."},  // 69
    {"A key, a click or a button closes the game.", "Bir tuş, bir tık veya bir düğme oyunu kapatır."},  // 70
    {"Ombrix Dravlin - Controls", "Ombrix Dravlin - Kontroller"},  // 71
    {"KEYBOARD", "KLAVYE"},  // 72
    {"GAMEPAD", "OYUN KOLU"},  // 73
    {"MOUSE", "FARE"},  // 74
    {"W / Up: walk forward", "W / Yukarı: ileri yürü"},  // 75
    {"A D / Left Right: turn", "A D / Sol Sağ: dön"},  // 76
    {"S / Down: turn around, then walk", "S / Aşağı: geri dön, sonra yürü"},  // 77
    {"Left Ctrl: jump / helicopter up", "Sol Ctrl: zıpla / helikopter yukarı"},  // 78
    {"Space: action / enter / leave", "Boşluk: eylem / gir / çık"},  // 79
    {"F: vehicle glue; Ctrl: tank glue", "F: araç yapışkanı; Ctrl: tank yapışkanı"},  // 80
    {"X / Right Ctrl: back up", "X / Sağ Ctrl: geri git"},  // 81
    {"Left Shift: crouch / dive", "Sol Shift: çömel / dal"},  // 82
    {"Crouch + S / Down: pull crate", "Çömel + S / Aşağı: sandık çek"},  // 83
    {"Right Shift: look / helicopter up", "Sağ Shift: bak / helikopter yukarı"},  // 84
    {"Esc: pause / continue", "Esc: mola / devam"},  // 85
    {"Enter: Play / Continue", "Enter: Oyna / Devam"},  // 86
    {"F1: show / hide this help", "F1: bu yardımı göster / gizle"},  // 87
    {"F3: first / third person", "F3: birinci / üçüncü şahıs"},  // 88
    {"F11: full screen", "F11: tam ekran"},  // 89
    {"F5 / F4 / F6: speed 1x / 1.5x / 2x", "F5 / F4 / F6: hız 1x / 1,5x / 2x"},  // 90
    {"Tab: slow / normal speed", "Tab: yavaş / normal hız"},  // 91
    {"F12: cheat menu", "F12: hile menüsü"},  // 92
    {"F7 / F8: faster (quick cheat)", "F7 / F8: daha hızlı (hızlı hile)"},  // 93
    {"Left stick / D-pad: walk, turn", "Sol çubuk / D-pad: yürü, dön"},  // 94
    {"Down: turn around, then walk", "Aşağı: geri dön, sonra yürü"},  // 95
    {"A: jump / helicopter up", "A: zıpla / helikopter yukarı"},  // 96
    {"A: Play / Continue in menus", "A: menülerde Oyna / Devam"},  // 97
    {"B / X: action / enter / leave", "B / X: eylem / gir / çık"},  // 98
    {"LT (1 s): cheat keyboard", "LT (1 sn): hile klavyesi"},  // 99
    {"RT: vehicle glue shot / drop", "RT: araç yapışkan atışı / bırak"},  // 100
    {"RB: back up", "RB: geri git"},  // 101
    {"LB: crouch / dive", "LB: çömel / dal"},  // 102
    {"LB + Down: pull crate", "LB + Aşağı: sandık çek"},  // 103
    {"Y: look up", "Y: yukarı bak"},  // 104
    {"Start / Back: pause / continue", "Start / Back: mola / devam"},  // 105
    {"Left click: menu buttons", "Sol tık: menü düğmeleri"},  // 106
    {"Hold left + drag: look around", "Sol tut + sürükle: etrafa bak"},  // 107
    {"Walking returns the camera", "Yürümek kamerayı geri getirir"},  // 108
    {"Touch Fire: tank / helicopter glue", "Dokunmatik Ateş: tank / helikopter yapışkanı"},  // 109
    {"Touch controls: touch screens only", "Dokunmatik kontrol: sadece dokunmatik ekran"},  // 110
    {"Type help: cheats explained", "Hile açıklaması: help yaz"},  // 111
    {"Cheats disabled", "Hileler kapalı"},  // 112
    {"[Close]", "[Kapat]"},  // 113
    {"Game paused - F1 or Esc to close", "Oyun duraklatıldı - F1 veya Esc kapatır"},  // 114
    {"Name: {0}", "Ad: {0}"},  // 115
    {"Delete it? Click its bin again.", "Silinsin mi? Çöp kutusuna tekrar tıkla."},  // 116
    {"Export", "Dışa aktar"},  // 117
    {"Import", "İçe aktar"},  // 118
    {"Name", "Adlandır"},  // 119
    {"Shift", "Shift"},  // 120
    {"Del", "Sil"},  // 121
    {"Space", "Boşluk"},  // 122
    {"Cancel", "İptal"},  // 123
    {"Version {0}", "Sürüm {0}"},  // 124
    {"Message", "Mesaj"},  // 125
    {"Sure?", "Emin misin?"},  // 126
    {"REC", "KAYIT"},  // 127
    {"Nickname:  {0}", "Takma ad:  {0}"},  // 128
    {"Shown in the menu and in the network game. Empty: {0}.", "Menüde ve ağ oyununda gösterilir. Boş: {0}."},  // 129
    {"OK or Enter keeps it, Cancel or Escape leaves it as it was.", "OK veya Enter saklar, İptal veya Escape olduğu gibi bırakır."},  // 130
    {"{0}'s nickname", "{0}: takma ad"},  // 131
    {"Watching {0}  ({1} life)", "İzleniyor: {0}  ({1} can)"},  // 132
    {"Watching {0}  ({1} lives)", "İzleniyor: {0}  ({1} can)"},  // 133
    {"Left / right: another player.  Space: the results.", "Sol / sağ: başka oyuncu.  Boşluk: sonuçlar."},  // 134
    {"The others play on: time left {0} (the host waits for the end).", "Diğerleri oynuyor: kalan süre {0} (ev sahibi sonu bekliyor)."},  // 135
    {"Not created: {0}", "Oluşturulmadı: {0}"},  // 136
    {"Mission {0}: the world as shipped again.", "Görev {0}: dünya yeniden orijinal halinde."},  // 137
    {"Mission {0}: the world as shipped from the next start.", "Görev {0}: sonraki açılıştan itibaren orijinal dünya."},  // 138
    {"Recorded", "Kayıtlı"},  // 139
    {"Shipped", "Orijinal"},  // 140
    {"Empty", "Boş"},  // 141
    {"Ombrix {0}", "Ombrix görevi {0}"},  // 142
    {"Mission {0}", "Görev {0}"},  // 143
    {"(unplayable)", "(oynanamaz)"},  // 144
    {"Click a position to export its demo.", "Demosunu dışa aktarmak için bir konuma tıkla."},  // 145
    {"Click a recorded position to name its demo.", "Demosunu adlandırmak için kayıtlı bir konuma tıkla."},  // 146
    {"Position {0} plays its shipped demo again.", "Konum {0} yine orijinal demosunu oynatır."},  // 147
    {"Type its name or use the keys: OK keeps it, Cancel leaves it.", "Adını yaz veya tuşları kullan: OK saklar, İptal bırakır."},  // 148
    {"Position {0}: a name needs a letter or a digit; it was left as it was.", "Konum {0}: adda harf veya rakam olmalı; olduğu gibi bırakıldı."},  // 149
    {"Position {0} is named {1}.", "{0}. konumun adı artık {1}."},  // 150
    {"Position {0} could not be named.", "Konum {0} adlandırılamadı."},  // 151
    {"Name the demo in position {0}", "Konum {0} içindeki demoyu adlandır"},  // 152
    {"Name a demo: choose its position", "Demo adlandır: konumunu seç"},  // 153
    {"Export a demo: choose its position", "Demo dışa aktar: konumunu seç"},  // 154
    {"The demo positions", "Demo konumları"},  // 155
    {"Record a demo: choose its position", "Demo kaydet: konumunu seç"},  // 156
    {"Put .odemo files in {0}/ to import them.", "İçe aktarmak için .odemo dosyalarını {0}/ içine koy."},  // 157
    {"ombrix {0}, {1} s", "ombrix görevi {0}, {1} sn"},  // 158
    {"mission {0}, {1} s", "görev {0}, {1} sn"},  // 159
    {"Choose a .odemo file: it is listed here.", "Bir .odemo dosyası seç: burada listelenir."},  // 160
    {"Position {0} has no recording of yours to name.", "Konum {0} içinde adlandırılacak kaydın yok."},  // 161
    {"The recording in position {0} cannot be read.", "Konum {0} içindeki kayıt okunamıyor."},  // 162
    {"Position {0} has no demo to export.", "Konum {0} içinde dışa aktarılacak demo yok."},  // 163
    {"Demo {0} exported: downloaded as {1}.", "Demo {0} dışa aktarıldı: {1} olarak indirildi."},  // 164
    {"Demo {0} exported to {1}.", "Demo {0} dışa aktarıldı: {1}."},  // 165
    {"{0} cannot be imported: {1}.", "{0} içe aktarılamaz: {1}."},  // 166
    {"Position {0} plays {1} now.", "Konum {0} artık şunu oynatıyor: {1}."},  // 167
    {"The demo could not be recorded.", "Demo kaydedilemedi."},  // 168
    {"missing", "eksik"},  // 169
    {"damaged or not a demo", "hasarlı veya demo değil"},  // 170
    {"another demo format", "başka bir demo biçimi"},  // 171
    {"recorded with another simulation revision", "başka bir simülasyon sürümüyle kaydedildi"},  // 172
    {"its world is missing", "dünyası eksik"},  // 173
    {"plays from its own world copy", "kendi dünya kopyasından oynar"},  // 174
    {"its world has changed", "dünyası değişti"},  // 175
    {"unknown", "bilinmiyor"},  // 176
    {"Multiplayer", "Çok oyunculu"},  // 177
    {"Yellow", "Sarı"},  // 178
    {"Orange", "Turuncu"},  // 179
    {"Blue", "Mavi"},  // 180
    {"Green", "Yeşil"},  // 181
    {"Available games on the network :", "Ağdaki oyunlar:"},  // 182
    {"Join selected game", "Seçili oyuna katıl"},  // 183
    {"New game", "Yeni oyun"},  // 184
    {"Update list", "Listeyi güncelle"},  // 185
    {"Player list :", "Oyuncular:"},  // 186
    {"Chat zone :", "Sohbet:"},  // 187
    {"Send message", "Mesaj gönder"},  // 188
    {"Ready ?", "Hazır mısın?"},  // 189
    {"Congratulations, you won, you're the only survivor!", "Tebrikler, kazandın, hayatta kalan tek kişi sensin!"},  // 190
    {"<<<<    P A U S E    >>>>", "<<<<    M O L A    >>>>"},  // 191
    {"Time is up !", "Süre doldu!"},  // 192
    {"Time is up ! You won: the most lives left.", "Süre doldu! Kazandın: en çok can sende."},  // 193
    {"Time is up ! You share the first place.", "Süre doldu! Birinciliği paylaşıyorsunuz."},  // 194
    {"Server: none", "Sunucu: yok"},  // 195
    {"Host address: none", "Ev sahibi adresi: yok"},  // 196
    {"Mission #{0}", "Görev {0}"},  // 197
    {"{0} has left the game ...", "{0} oyundan ayrıldı ..."},  // 198
    {"{0} has been just knocked out ...", "{0} az önce nakavt oldu ..."},  // 199
    {"{0} has no life left !", "{0}: hiç can kalmadı!"},  // 200
    {"{0} has only one more life left !", "{0}: yalnızca bir can kaldı!"},  // 201
    {"{0} has {1} lives left !", "{0}: {1} can kaldı!"},  // 202
    {"{0} got {1} !", "{0} vurdu: {1}!"},  // 203
    {"You got {0} !", "Vurdun: {0}!"},  // 204
    {"{0} got you !", "{0} seni vurdu!"},  // 205
    {"My world {0}", "Dünyam {0}"},  // 206
    {"This version has no network game.", "Bu sürümde ağ oyunu yok."},  // 207
    {"No multiplayer world is installed.", "Çok oyunculu dünya yüklü değil."},  // 208
    {"Not a server: {0} ({1}).", "Sunucu değil: {0} ({1})."},  // 209
    {"Say:  {0}", "Söyle:  {0}"},  // 210
    {"Time left {0}", "Kalan süre {0}"},  // 211
    {"the host does not answer", "ev sahibi yanıt vermiyor"},  // 212
    {"The game did not take us (full, or another version).", "Oyun bizi almadı (dolu veya başka sürüm)."},  // 213
    {"The network game ended: {0}.", "Ağ oyunu bitti: {0}."},  // 214
    {"Server:  {0}", "Sunucu:  {0}"},  // 215
    {"The gamer services server for internet games: its name or address, :port if not 47831.", "İnternet oyunları için oyun hizmetleri sunucusu: adı veya adresi, 47831 değilse :port."},  // 216
    {"Empty: none. OK keeps it; the game uses it from its next start.", "Boş: yok. OK saklar; oyun bir sonraki açılışta kullanır."},  // 217
    {"Host address:  {0}", "Ev sahibi adresi:  {0}"},  // 218
    {"Its IP address or name (192.168.1.20, a ZeroTier address, a router's address).", "IP adresi veya adı (192.168.1.20, bir ZeroTier adresi, bir yönlendirici adresi)."},  // 219
    {"Empty: the local network only. OK keeps it.", "Boş: yalnızca yerel ağ. OK saklar."},  // 220
    {"You play as {0}.", "{0} olarak oynuyorsun."},  // 221
    {"Signing in as {0} ...", "{0} olarak giriş yapılıyor ..."},  // 222
    {"Server: {0}", "Sunucu: {0}"},  // 223
    {"Sign in at the server", "Sunucuda oturum aç"},  // 224
    {"Internet games (local: here)", "İnternet oyunları (yerel: burada)"},  // 225
    {"Local games (internet: here)", "Yerel oyunlar (internet: burada)"},  // 226
    {"Host address: {0}", "Ev sahibi adresi: {0}"},  // 227
    {"Available games on the internet :", "İnternetteki oyunlar:"},  // 228
    {"No game found yet. Make a new one, or wait for one.", "Henüz oyun bulunamadı. Yeni bir tane kur veya bekle."},  // 229
    {"World: {0}", "Dünya: {0}"},  // 230
    {"Receiving the host's world ... {0} %", "Ev sahibinin dünyası alınıyor ... %{0}"},  // 231
    {"  (host)", "  (ev sahibi)"},  // 232
    {"  (you)", "  (sen)"},  // 233
    {"playing", "oynuyor"},  // 234
    {"Ready", "Hazır"},  // 235
    {"1st", "1."},  // 236
    {"2nd", "2."},  // 237
    {"3rd", "3."},  // 238
    {"4th", "4."},  // 239
    {"Lives: {0}", "Can: {0}"},  // 240
    {"Time limit: none", "Süre sınırı: yok"},  // 241
    {"Time limit: {0} min", "Süre sınırı: {0} dk"},  // 242
    {"Waiting for the host ...", "Ev sahibi bekleniyor ..."},  // 243
    {"Start when every player is ready (two at least).", "Herkes hazır olunca başlat (en az iki kişi)."},  // 244
    {"Colour", "Renk"},  // 245
    {"Start", "Başlat"},  // 246
    {"Leave", "Ayrıl"},  // 247
    {"Not an address: {0} ({1}).", "Adres değil: {0} ({1})."},  // 248
    {"Games are searched on the local network.", "Oyunlar yerel ağda aranır."},  // 249
    {"Games are searched at {0} too.", "Oyunlar {0} üzerinde de aranır."},  // 250
    {"Games on the internet, through the server.", "İnternetteki oyunlar, sunucu üzerinden."},  // 251
    {"Games on the local network.", "Yerel ağdaki oyunlar."},  // 252
    {"Could not join that game.", "O oyuna katılınamadı."},  // 253
    {"The world {0} could not be started.", "{0} dünyası başlatılamadı."},  // 254
    {"Mission #{0} could not be started.", "Görev {0} başlatılamadı."},  // 255
    {"Back in the match !", "Maça geri döndün!"},  // 256
    {"{0} kill, ", "{0} vuruş, "},  // 257
    {"{0} kills, ", "{0} vuruş, "},  // 258
    {"{0} death", "{0} ölüm"},  // 259
    {"{0} deaths", "{0} ölüm"},  // 260
    {"{0} could not be read.", "{0} okunamadı."},  // 261
    {"{0} is back !", "{0} geri döndü!"},  // 262
    {"No server: the local network only (from the next start).", "Sunucu yok: yalnızca yerel ağ (sonraki açılıştan)."},  // 263
    {"The server {0} is used from the game's next start.", "{0} sunucusu oyunun sonraki açılışından itibaren kullanılır."},  // 264
    {"the host left", "ev sahibi ayrıldı"},  // 265
    {"removed by the host", "ev sahibi çıkardı"},  // 266
    {"signed out", "oturum kapatıldı"},  // 267
    {"the connection was lost", "bağlantı koptu"},  // 268
    {"the network could not start: {0}", "ağ başlatılamadı: {0}"},  // 269
    {"no sign-in: {0}", "oturum açılamadı: {0}"},  // 270
    {"no search: {0}", "arama yok: {0}"},  // 271
    {"search failed: {0}", "arama başarısız: {0}"},  // 272
    {"the game could not be created: {0}", "oyun oluşturulamadı: {0}"},  // 273
    {"could not join: {0}", "katılınamadı: {0}"},  // 274
    {"this build has no network game", "bu derlemede ağ oyunu yok"},  // 275
    {"Main hub", "Ana merkez"},  // 276
    {"Bonus world", "Bonus dünya"},  // 277
    {"World {0}", "Dünya {0}"},  // 278
    {"World {0}, mission {1}", "Dünya {0}, görev {1}"},  // 279
    {"World {0} could not be exported.", "Dünya {0} dışa aktarılamadı."},  // 280
    {"Slot {0} has no world.", "Yuva {0} içinde dünya yok."},  // 281
    {"World {0} exported: downloaded as {1}.", "Dünya {0} dışa aktarıldı: {1} olarak indirildi."},  // 282
    {"World {0} exported to {1}.", "Dünya {0} dışa aktarıldı: {1}."},  // 283
    {"World {0} has no backup.", "Dünya {0} için yedek yok."},  // 284
    {"World {0} is back as it was.", "Dünya {0} eski haline döndü."},  // 285
    {"World {0}: backup restored. Again: an older one.", "Dünya {0}: yedek geri yüklendi. Tekrar: daha eskisi."},  // 286
    {"Imported: on the right; a click copies it into a slot.", "İçe aktarılan: sağda; bir tık onu bir yuvaya kopyalar."},  // 287
    {"Click a world to bring back its backup.", "Yedeğini geri getirmek için bir dünyaya tıkla."},  // 288
    {"Click a world to export it.", "Dışa aktarmak için bir dünyaya tıkla."},  // 289
    {"Choose a .vwr file: it is listed on the right.", "Bir .vwr dosyası seç: sağda listelenir."},  // 290
    {"Put .vwr files in {0}/: they are listed on the right.", ".vwr dosyalarını {0}/ içine koy: sağda listelenir."},  // 291
    {"World {0} deleted (Backups brings it back).", "Dünya {0} silindi (Yedekler geri getirir)."},  // 292
    {"3D World Editor - Player {0}", "3D Dünya Editörü - Oyuncu {0}"},  // 293
    {"New world", "Yeni dünya"},  // 294
    {"Delete?", "Silinsin mi?"},  // 295
    {"Restore", "Geri yükle"},  // 296
    {"No backup", "Yedek yok"},  // 297
    {"Backups", "Yedekler"},  // 298
    {"Other worlds", "Diğer dünyalar"},  // 299
    {"(no free slot)", "(boş yuva yok)"},  // 300
    {"(click: copy to a slot)", "(tık: bir yuvaya kopyala)"},  // 301
    {"Delete {0}? Click its bin again.", "{0} silinsin mi? Çöp kutusuna tekrar tıkla."},  // 302
    {"{0} could not be deleted.", "{0} silinemedi."},  // 303
    {"{0} deleted.", "{0} silindi."},  // 304
    {"Type its name or use the keys: OK keeps it, Cancel leaves it as it was.", "Adını yaz veya tuşları kullan: OK saklar, İptal olduğu gibi bırakır."},  // 305
    {"The ombrix has no name now.", "Bu ombrix artık adsız."},  // 306
    {"Named {0}.", "Yeni ad: {0}."},  // 307
    {"The name could not be kept.", "Ad saklanamadı."},  // 308
    {"Nothing to export: the ombrix has no place yet.", "Dışa aktarılacak bir şey yok: bu ombrix içinde henüz yer yok."},  // 309
    {" ({0} demo with it)", " ({0} demo ile)"},  // 310
    {" ({0} demos with it)", " ({0} demo ile)"},  // 311
    {"Ombrix exported: downloaded as {0}{1}.", "Ombrix dışa aktarıldı, indirilen: {0}{1}."},  // 312
    {"Ombrix exported to {0}{1}.", "Ombrix dışa aktarıldı: {0}{1}."},  // 313
    {"Choose a .ombrix file: it is listed on the right.", "Bir .ombrix dosyası seç: sağda listelenir."},  // 314
    {"Put .ombrix files in {0}/: they are listed on the right.", ".ombrix dosyalarını {0}/ içine koy: sağda listelenir."},  // 315
    {"{0} has no backup.", "{0} için yedek yok."},  // 316
    {"{0} is back.", "{0} geri geldi."},  // 317
    {"{0} is back as it was.", "{0} eski haline döndü."},  // 318
    {"{0}: backup restored. Again: an older one.", "{0}: yedek geri yüklendi. Tekrar: daha eskisi."},  // 319
    {"The file is listed on the right: two clicks make it this ombrix.", "Dosya sağda listelenir: iki tık onu bu ombrix yapar."},  // 320
    {"The ombrix has no place to delete.", "Bu ombrix içinde silinecek yer yok."},  // 321
    {"Delete the whole ombrix? Click again (Import brings it back).", "Tüm ombrix silinsin mi? Tekrar tıkla (İçe aktar geri getirir)."},  // 322
    {"The ombrix could not be kept first: nothing was deleted.", "Önce ombrix saklanamadı: hiçbir şey silinmedi."},  // 323
    {"Ombrix deleted, kept as {0} (Import brings it back).", "Ombrix silindi, {0} olarak saklandı (İçe aktar geri getirir)."},  // 324
    {"Click a place to bring back its backup.", "Yedeğini geri getirmek için bir yere tıkla."},  // 325
    {"Replace this ombrix with {0}? Click it again.", "Bu ombrix yerine {0} gelsin mi? Tekrar tıkla."},  // 326
    {"{0} is not a ombrix this game can read.", "{0} bu oyunun okuyabildiği bir ombrix değil."},  // 327
    {"{0} place", "{0} yer"},  // 328
    {"{0} places", "{0} yer"},  // 329
    {"{0}: {1} imported (Backups brings back the old ones).", "{0}: {1} içe aktarıldı (Yedekler eskileri geri getirir)."},  // 330
    {"{0}: {1} and {2} (Pause > Record > Import) imported.", "{0}: {1} ve {2} (Mola > Kayıt > İçe aktar) içe aktarıldı."},  // 331
    {"{0} demo", "{0} demo"},  // 332
    {"{0} demos", "{0} demo"},  // 333
    {"{0} deleted (Backups brings it back).", "{0} silindi (Yedekler geri getirir)."},  // 334
    {" - Player {0}", " - Oyuncu {0}"},  // 335
    {"(click: name it)", "(tık: adlandır)"},  // 336
    {"New", "Yeni"},  // 337
    {"Hub", "Merkez"},  // 338
    {"Bonus", "Bonus"},  // 339
    {"Hub {0}", "Merkez {0}"},  // 340
    {"Worlds (a click selects one)", "Dünyalar (bir tık birini seçer)"},  // 341
    {"World {0}: its hub and missions", "Dünya {0}: merkezi ve görevleri"},  // 342
    {"Your own ombrix, played from the main menu's Ombrix button.", "Kendi ombrix paketin: ana menüdeki Ombrix paketim düğmesiyle oynanır."},  // 343
    {"Main hub: world signs 1-14 lead to the worlds.", "Ana merkez: 1-14 dünya tabelaları dünyalara götürür."},  // 344
    {"World hub: mission signs 1-8, a door beside each but the first opens when the one before is won; the golden key ends the world. The return sign leads back.", "Dünya merkezi: 1-8 görev tabelaları; ilki hariç her birinin yanındaki kapı, öncekisi kazanılınca açılır; altın anahtar dünyayı bitirir. Dönüş tabelası geri götürür."},  // 345
    {"Faint: not made yet; a click makes it. The bin deletes (two clicks); Backups brings it back.", "Soluk: henüz yapılmadı; bir tık onu yapar. Çöp kutusu siler (iki tık); Yedekler geri getirir."},  // 346
    {"Import a ombrix", "Bir ombrix içe aktar"},  // 347
    {"No .ombrix file to import yet.", "İçe aktarılacak .ombrix dosyası henüz yok."},  // 348
    {"Replace? Click again", "Değiştir? Tekrar tıkla"},  // 349
    {"Delete? Its bin again", "Sil? Çöpe tekrar tıkla"},  // 350
    {"Delete all? Again", "Hepsini sil? Tekrar"},  // 351
    {"Delete ombrix", "Ombrix sil"},  // 352
    {"Save", "Kaydet"},  // 353
    {"Undo", "Geri al"},  // 354
    {"Redo", "Yinele"},  // 355
    {"Select 3D", "3D seç"},  // 356
    {"Remove", "Kaldır"},  // 357
    {"Turn", "Döndür"},  // 358
    {"Variant", "Varyant"},  // 359
    {"Pick object", "Nesne seç"},  // 360
    {"Set end", "Sonu ayarla"},  // 361
    {"Next field", "Sonraki alan"},  // 362
    {"Value +", "Değer +"},  // 363
    {"Value -", "Değer -"},  // 364
    {"Delete obj", "Nesneyi sil"},  // 365
    {"Copy box", "Kutu kopyala"},  // 366
    {"Paste", "Yapıştır"},  // 367
    {"Turn copy", "Kopyayı döndür"},  // 368
    {"Mirror", "Ayna"},  // 369
    {"Box fill", "Kutu doldur"},  // 370
    {"Keep", "Sakla"},  // 371
    {"Reset XYZ", "XYZ sıfırla"},  // 372
    {"Stop", "Durdur"},  // 373
    {"Close tools", "Araçları kapat"},  // 374
    {"Tools", "Araçlar"},  // 375
    {"Move", "Taşı"},  // 376
    {"Up", "Yukarı"},  // 377
    {"Down", "Aşağı"},  // 378
    {"Y: fly  A: click", "Y: uç  A: tıkla"},  // 379
    {"Y: pointer  A: place  X: remove", "Y: işaretçi  A: yerleştir  X: kaldır"},  // 380
    {"PLACE", "YERLEŞTİR"},  // 381
    {"Not yet implemented.", "Henüz uygulanmadı."},  // 382
    {"{0} start X:{1} Y:{2} Z:{3}", "{0} başlangıç X:{1} Y:{2} Z:{3}"},  // 383
    {"Red selection X:{0} Y:{1} Z:{2}", "Kırmızı seçim X:{0} Y:{1} Z:{2}"},  // 384
    {"{0} Mirvo: O turns, DEL removes", "{0} Mirvo: O döndürür, DEL kaldırır"},  // 385
    {"NOT SAVED: the file on disk is unchanged", "KAYDEDİLMEDİ: diskteki dosya değişmedi"},  // 386
    {"Selection {0} x {1} x {2}: PLACE fills, remove clears, Cancel clears selection", "Seçim {0} x {1} x {2}: YERLEŞTİR doldurur, kaldır temizler, İptal seçimi kaldırır"},  // 387
    {"Click where it goes (its end). ESC or a click on it: it stays.", "Gideceği yere tıkla (sonu). ESC veya üzerine tık: kalır."},  // 388
    {"C again on the other corner: copied. ESC: cancel", "Diğer köşede yine C: kopyalandı. ESC: iptal"},  // 389
    {"F again on the other corner: filled. ESC: cancel", "Diğer köşede yine F: dolduruldu. ESC: iptal"},  // 390
    {", turned {0}", ", {0} döndürüldü"},  // 391
    {", mirrored", ", aynalandı"},  // 392
    {"PASTING {0}: a click stamps it at the red preview", "YAPIŞTIRILIYOR {0}: bir tık onu kırmızı önizlemeye basar"},  // 393
    {"CTRL+click: keeps what is under its air  Q: turn  X: mirror  P/ESC: stop", "CTRL+tık: havasının altındakini korur  Q: döndür  X: ayna  P/ESC: durdur"},  // 394
    {"Copied {0}. P: paste it", "{0} kopyalandı. P: yapıştır"},  // 395
    {"LEFT CLICK/PLACE: cyan preview   DEL/MIDDLE: remove red selection", "SOL TIK/YERLEŞTİR: camgöbeği önizleme   DEL/ORTA: kırmızı seçimi kaldır"},  // 396
    {"Click the block just placed again: its next variant", "Az önce konan bloğa yine tıkla: sonraki varyantı"},  // 397
    {"V: next variant of the aimed block   CTRL+click: no cycling", "V: hedeflenen bloğun sonraki varyantı   CTRL+tık: döngü yok"},  // 398
    {"O: turn the aimed tile, model, object or decor", "O: hedeflenen karoyu, modeli, nesneyi veya dekoru döndür"},  // 399
    {"Lift or creature: place it, then click where it goes", "Asansör veya yaratık: yerleştir, sonra gideceği yere tıkla"},  // 400
    {"G: pick object/Mirvo start  T: object end  TAB +/-: values  DEL: remove", "G: nesne/Mirvo başlangıcı seç  T: nesne sonu  TAB +/-: değerler  DEL: kaldır"},  // 401
    {"F: box fill  ESC: cancel  U/R: undo/redo  ENTER: save", "F: kutu doldur  ESC: iptal  U/R: geri al/yinele  ENTER: kaydet"},  // 402
    {"C C: copy a box (two corners)  P: paste it  Q: turn  X: mirror", "C C: kutu kopyala (iki köşe)  P: yapıştır  Q: döndür  X: ayna"},  // 403
    {"M: music  ARROWS: background  RMB: look  WASD: fly  CTRL: up  SHIFT/Z: down", "M: müzik  OKLAR: arka plan  SAĞ TIK: bak  WASD: uç  CTRL: yukarı  SHIFT/Z: aşağı"},  // 404
    {"SPACE/PLACE: place   SHIFT + NUMPAD: extend a 3D selection", "BOŞLUK/YERLEŞTİR: yerleştir   SHIFT + NUMPAD: 3D seçimi genişlet"},  // 405
    {"NUMPAD: fixed coordinate  NUMPAD5: aim again  H: hide keys", "NUMPAD: sabit koordinat  NUMPAD5: yeniden nişan al  H: tuşları gizle"},  // 406
    {"H: keys", "H: tuşlar"},  // 407
    {"Language", "Dil"},  // 408
};
const std::uint64_t kTurkishTranslationCount = kTranslationRowCount;

}  // namespace OmbrixDravlin::Game
