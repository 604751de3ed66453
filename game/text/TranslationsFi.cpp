#include "game/text/TranslationTables.h"

namespace OmbrixDravlin::Game {

// constinit: the compiler fills the table; nothing runs at start-up.
constinit const TranslationRow kFinnishTranslations[kTranslationRowCount] = {
    {"Import a demo: choose the file", "Tuo demo: valitse tiedosto"},  // 0
    {"Save the recording", "Tallenna tallenne"},  // 1
    {"Name it: Save keeps it in My recordings, Discard drops it.", "Nimeä se: Tallenna säilyttää sen kohdassa Omat tallenteet, Hylkää poistaa sen."},  // 2
    {"Discard", "Hylkää"},  // 3
    {"Discard the recording? Press Discard again.", "Hylätäänkö tallenne? Paina Hylkää uudelleen."},  // 4
    {"The recording was discarded.", "Tallenne hylättiin."},  // 5
    {"The recording could not be saved.", "Tallennetta ei voitu tallentaa."},  // 6
    {"Saved in My recordings: {0}.", "Tallennettu kohtaan Omat tallenteet: {0}."},  // 7
    {"Recordings are made in a mission with Pause > Record and kept in My recordings.", "Tallenteet tehdään tehtävässä: Tauko > Nauhoita; ne säilyvät kohdassa Omat tallenteet."},  // 8
    {"A recording of an older version cannot be a menu demo.", "Vanhemman version tallenne ei voi olla valikon demo."},  // 9
    {"Add file", "Lisää tiedosto"},  // 10
    {"Choose a recording first.", "Valitse ensin tallenne."},  // 11
    {"Delete", "Poista"},  // 12
    {"Delete {0}? Press Delete again.", "Poistetaanko {0}? Paina Poista uudelleen."},  // 13
    {"It is the file {0}.", "Se on tiedosto {0}."},  // 14
    {"It played differently than it was recorded.", "Se toistui eri tavalla kuin se nauhoitettiin."},  // 15
    {"Menu demo", "Valikon demo"},  // 16
    {"Menu demo: choose the position for {0}", "Valikon demo: valitse paikka tallenteelle {0}"},  // 17
    {"My recordings", "Omat tallenteet"},  // 18
    {"My recordings, Export, Name or Original; record in a mission: Pause > Record.", "Omat tallenteet, Vie, Nimi tai Alkuperäinen; nauhoita tehtävässä: Tauko > Nauhoita."},  // 19
    {"Recorded with an older version: it may play differently.", "Nauhoitettu vanhemmalla versiolla: voi toistua eri tavalla."},  // 20
    {"Rename", "Uusi nimi"},  // 21
    {"The recording could not be renamed. Use a name with a letter or digit.", "Tallennetta ei voitu nimetä uudelleen. Käytä nimeä, jossa on kirjain tai numero."},  // 22
    {"older version: may play differently", "vanhempi versio: voi toistua eri tavalla"},  // 23
    {"Play", "Pelaa"},  // 24
    {"Home", "Alkuun"},  // 25
    {"Back", "Takaisin"},  // 26
    {"Restart", "Aloita alusta"},  // 27
    {"Continue", "Jatka"},  // 28
    {"Setup", "Asetukset"},  // 29
    {"Sound effects", "Ääniefektit"},  // 30
    {"Jump button on the right", "Hyppynappi oikealla"},  // 31
    {"Automatic zoom on action", "Automaattinen zoomaus toiminnossa"},  // 32
    {"Accelerometer", "Kiihtyvyysanturi"},  // 33
    {"{0} :\nErase progress", "{0}:\nPyyhi edistyminen"},  // 34
    {"Player {0}", "Pelaaja {0}"},  // 35
    {"Main gates : {0}/12", "Pääportit: {0}/12"},  // 36
    {"Secondary gates : {0}/52", "Sivuportit: {0}/52"},  // 37
    {"Mirvo : {0}", "Mirvo: {0}"},  // 38
    {" : {0} gate", ": {0} portti"},  // 39
    {" : {0} gates", ": {0} porttia"},  // 40
    {"Ombrix", "Paketti"},  // 41
    {"Help", "Ohje"},  // 42
    {"Window", "Ikkuna"},  // 43
    {"Fullscreen", "Koko näyttö"},  // 44
    {"Exit", "Lopeta"},  // 45
    {"Demo", "Demo"},  // 46
    {"Demos", "Demot"},  // 47
    {"3D World", "3D-maailma"},  // 48
    {"Editor", "Editori"},  // 49
    {"Loading", "Ladataan"},  // 50
    {"Record", "Nauhoita"},  // 51
    {"Original", "Alkuperäinen"},  // 52
    {"Nickname", "Lempinimi"},  // 53
    {"Music", "Musiikki"},  // 54
    {"Sensitivity", "Herkkyys"},  // 55
    {"3D terrain", "3D-maasto"},  // 56
    {"3D effects\n{0}", "3D-tehosteet\n{0}"},  // 57
    {"Off", "Pois"},  // 58
    {"Low", "Matala"},  // 59
    {"Medium", "Keski"},  // 60
    {"High", "Korkea"},  // 61
    {"Ultra", "Ultra"},  // 62
    {"Frame rate: {0} fps", "Kuvataajuus: {0} fps"},  // 63
    {"Auto", "Auto"},  // 64
    {"Textures: {0}\n(next start)", "Tekstuurit: {0}\n(seuraava käynnistys)"},  // 65
    {"Fire", "Ammu"},  // 66
    {"Thank you for playing Ombrix Dravlin!", "Kiitos, että pelasit Ombrix Dravlinia!"},  // 67
    {"We hope Mirvo's ombrix was as much fun to play as to build.", "Toivottavasti Mirvon paketin pelaaminen oli yhtä hauskaa kuin sen rakentaminen."},  // 68
    {"Made by the Ombrix Dravlin team.", "Tehnyt Ombrix Dravlinin tiimi."},  // 69
    {"A key, a click or a button closes the game.", "Näppäin, napsautus tai painike sulkee pelin."},  // 70
    {"Ombrix Dravlin - Controls", "Ombrix Dravlin - Ohjaimet"},  // 71
    {"KEYBOARD", "NÄPPÄIMISTÖ"},  // 72
    {"GAMEPAD", "PELIOHJAIN"},  // 73
    {"MOUSE", "HIIRI"},  // 74
    {"W / Up: walk forward", "W / Ylös: kävele eteenpäin"},  // 75
    {"A D / Left Right: turn", "A D / Vasen Oikea: käänny"},  // 76
    {"S / Down: turn around, then walk", "S / Alas: käänny ympäri, kävele"},  // 77
    {"Left Ctrl: jump / helicopter up", "Vasen Ctrl: hyppy / helikopteri ylös"},  // 78
    {"Space: action / enter / leave", "Välilyönti: toiminto / nouse kyytiin / poistu"},  // 79
    {"F: vehicle glue; Ctrl: tank glue", "F: ajoneuvoliima; Ctrl: panssariliima"},  // 80
    {"X / Right Ctrl: back up", "X / Oikea Ctrl: peruuta"},  // 81
    {"Left Shift: crouch / dive", "Vasen Shift: kyyristy / sukella"},  // 82
    {"Crouch + S / Down: pull crate", "Kyyristy + S / Alas: vedä laatikkoa"},  // 83
    {"Right Shift: look / helicopter up", "Oikea Shift: katso / helikopteri ylös"},  // 84
    {"Esc: pause / continue", "Esc: tauko / jatka"},  // 85
    {"Enter: Play / Continue", "Enter: Pelaa / Jatka"},  // 86
    {"F1: show / hide this help", "F1: näytä / piilota tämä ohje"},  // 87
    {"F3: first / third person", "F3: ensimmäinen / kolmas persoona"},  // 88
    {"F11: full screen", "F11: koko näyttö"},  // 89
    {"F5 / F4 / F6: speed 1x / 1.5x / 2x", "F5 / F4 / F6: nopeus 1x / 1,5x / 2x"},  // 90
    {"Tab: slow / normal speed", "Tab: hidas / normaali nopeus"},  // 91
    {"F12: cheat menu", "F12: huijausvalikko"},  // 92
    {"F7 / F8: faster (quick cheat)", "F7 / F8: nopeammin (pikahuijaus)"},  // 93
    {"Left stick / D-pad: walk, turn", "Vasen sauva / ristiohjain: kävele, käänny"},  // 94
    {"Down: turn around, then walk", "Alas: käänny ympäri, kävele"},  // 95
    {"A: jump / helicopter up", "A: hyppy / helikopteri ylös"},  // 96
    {"A: Play / Continue in menus", "A: Pelaa / Jatka valikoissa"},  // 97
    {"B / X: action / enter / leave", "B / X: toiminto / nouse kyytiin / poistu"},  // 98
    {"LT (1 s): cheat keyboard", "LT (1 s): huijausnäppäimistö"},  // 99
    {"RT: vehicle glue shot / drop", "RT: ajoneuvon liimalaukaus / pudotus"},  // 100
    {"RB: back up", "RB: peruuta"},  // 101
    {"LB: crouch / dive", "LB: kyyristy / sukella"},  // 102
    {"LB + Down: pull crate", "LB + Alas: vedä laatikkoa"},  // 103
    {"Y: look up", "Y: katso ylös"},  // 104
    {"Start / Back: pause / continue", "Start / Back: tauko / jatka"},  // 105
    {"Left click: menu buttons", "Vasen napsautus: valikon painikkeet"},  // 106
    {"Hold left + drag: look around", "Pidä vasen + vedä: katsele ympärille"},  // 107
    {"Walking returns the camera", "Käveleminen palauttaa kameran"},  // 108
    {"Touch Fire: tank / helicopter glue", "Kosketa Ammu: panssari- / helikopteriliima"},  // 109
    {"Touch controls: touch screens only", "Kosketusohjaimet: vain kosketusnäytöt"},  // 110
    {"Type help: cheats explained", "Kirjoita help: huijaukset selitettynä"},  // 111
    {"Cheats disabled", "Huijaukset pois käytöstä"},  // 112
    {"[Close]", "[Sulje]"},  // 113
    {"Game paused - F1 or Esc to close", "Peli tauolla - F1 tai Esc sulkee"},  // 114
    {"Name: {0}", "Nimi: {0}"},  // 115
    {"Delete it? Click its bin again.", "Poistetaanko? Napsauta roskakoria uudelleen."},  // 116
    {"Export", "Vie"},  // 117
    {"Import", "Tuo"},  // 118
    {"Name", "Nimi"},  // 119
    {"Shift", "Shift"},  // 120
    {"Del", "Del"},  // 121
    {"Space", "Väli"},  // 122
    {"Cancel", "Peruuta"},  // 123
    {"Version {0}", "Versio {0}"},  // 124
    {"Message", "Viesti"},  // 125
    {"Sure?", "Varmasti?"},  // 126
    {"REC", "REC"},  // 127
    {"Nickname:  {0}", "Lempinimi:  {0}"},  // 128
    {"Shown in the menu and in the network game. Empty: {0}.", "Näkyy valikossa ja verkkopelissä. Tyhjä: {0}."},  // 129
    {"OK or Enter keeps it, Cancel or Escape leaves it as it was.", "OK tai Enter säilyttää, Peruuta tai Esc jättää ennalleen."},  // 130
    {"{0}'s nickname", "Pelaajan {0} lempinimi"},  // 131
    {"Watching {0}  ({1} life)", "Katsot: {0}  ({1} elämä)"},  // 132
    {"Watching {0}  ({1} lives)", "Katsot: {0}  ({1} elämää)"},  // 133
    {"Left / right: another player.  Space: the results.", "Vasen / oikea: toinen pelaaja.  Välilyönti: tulokset."},  // 134
    {"The others play on: time left {0} (the host waits for the end).", "Muut pelaavat: aikaa jäljellä {0} (isäntä odottaa loppua)."},  // 135
    {"Not created: {0}", "Ei luotu: {0}"},  // 136
    {"Mission {0}: the world as shipped again.", "Tehtävä {0}: maailma taas alkuperäisenä."},  // 137
    {"Mission {0}: the world as shipped from the next start.", "Tehtävä {0}: maailma alkuperäisenä seuraavasta käynnistyksestä."},  // 138
    {"Recorded", "Nauhoitettu"},  // 139
    {"Shipped", "Alkuperäinen"},  // 140
    {"Empty", "Tyhjä"},  // 141
    {"Ombrix {0}", "Paketti {0}"},  // 142
    {"Mission {0}", "Tehtävä {0}"},  // 143
    {"(unplayable)", "(ei pelattavissa)"},  // 144
    {"Click a position to export its demo.", "Napsauta paikkaa viedäksesi sen demon."},  // 145
    {"Click a recorded position to name its demo.", "Napsauta nauhoitettua paikkaa nimetäksesi sen demon."},  // 146
    {"Position {0} plays its shipped demo again.", "Paikka {0} toistaa taas alkuperäisen demon."},  // 147
    {"Type its name or use the keys: OK keeps it, Cancel leaves it.", "Kirjoita nimi tai käytä näppäimiä: OK säilyttää, Peruuta jättää."},  // 148
    {"Position {0}: a name needs a letter or a digit; it was left as it was.", "Paikka {0}: nimessä on oltava kirjain tai numero; mitään ei muutettu."},  // 149
    {"Position {0} is named {1}.", "Paikan {0} nimi on {1}."},  // 150
    {"Position {0} could not be named.", "Paikkaa {0} ei voitu nimetä."},  // 151
    {"Name the demo in position {0}", "Nimeä paikan {0} demo"},  // 152
    {"Name a demo: choose its position", "Nimeä demo: valitse sen paikka"},  // 153
    {"Export a demo: choose its position", "Vie demo: valitse sen paikka"},  // 154
    {"The demo positions", "Demopaikat"},  // 155
    {"Record a demo: choose its position", "Nauhoita demo: valitse sen paikka"},  // 156
    {"Put .odemo files in {0}/ to import them.", "Laita .odemo-tiedostot kansioon {0}/ tuodaksesi ne."},  // 157
    {"ombrix {0}, {1} s", "paketti {0}, {1} s"},  // 158
    {"mission {0}, {1} s", "tehtävä {0}, {1} s"},  // 159
    {"Choose a .odemo file: it is listed here.", "Valitse .odemo-tiedosto: se on listattu tässä."},  // 160
    {"Position {0} has no recording of yours to name.", "Paikassa {0} ei ole omaa tallennettasi nimettäväksi."},  // 161
    {"The recording in position {0} cannot be read.", "Paikan {0} tallennetta ei voi lukea."},  // 162
    {"Position {0} has no demo to export.", "Paikassa {0} ei ole vietävää demoa."},  // 163
    {"Demo {0} exported: downloaded as {1}.", "Demo {0} viety: ladattu nimellä {1}."},  // 164
    {"Demo {0} exported to {1}.", "Demo {0} viety: {1}."},  // 165
    {"{0} cannot be imported: {1}.", "Tiedostoa {0} ei voi tuoda: {1}."},  // 166
    {"Position {0} plays {1} now.", "Paikka {0} toistaa nyt tallenteen {1}."},  // 167
    {"The demo could not be recorded.", "Demoa ei voitu nauhoittaa."},  // 168
    {"missing", "puuttuu"},  // 169
    {"damaged or not a demo", "vioittunut tai ei demo"},  // 170
    {"another demo format", "eri demomuoto"},  // 171
    {"recorded with another simulation revision", "nauhoitettu eri simulaatioversiolla"},  // 172
    {"its world is missing", "sen maailma puuttuu"},  // 173
    {"plays from its own world copy", "toistuu omasta maailmakopiostaan"},  // 174
    {"its world has changed", "sen maailma on muuttunut"},  // 175
    {"unknown", "tuntematon"},  // 176
    {"Multiplayer", "Moninpeli"},  // 177
    {"Yellow", "Keltainen"},  // 178
    {"Orange", "Oranssi"},  // 179
    {"Blue", "Sininen"},  // 180
    {"Green", "Vihreä"},  // 181
    {"Available games on the network :", "Saatavilla olevat pelit verkossa:"},  // 182
    {"Join selected game", "Liity valittuun peliin"},  // 183
    {"New game", "Uusi peli"},  // 184
    {"Update list", "Päivitä lista"},  // 185
    {"Player list :", "Pelaajat:"},  // 186
    {"Chat zone :", "Keskustelu:"},  // 187
    {"Send message", "Lähetä viesti"},  // 188
    {"Ready ?", "Valmis?"},  // 189
    {"Congratulations, you won, you're the only survivor!", "Onneksi olkoon, voitit, olet ainoa eloonjäänyt!"},  // 190
    {"<<<<    P A U S E    >>>>", "<<<<    T A U K O    >>>>"},  // 191
    {"Time is up !", "Aika loppui!"},  // 192
    {"Time is up ! You won: the most lives left.", "Aika loppui! Voitit: eniten elämiä jäljellä."},  // 193
    {"Time is up ! You share the first place.", "Aika loppui! Jaat ensimmäisen sijan."},  // 194
    {"Server: none", "Palvelin: ei"},  // 195
    {"Host address: none", "Isännän osoite: ei"},  // 196
    {"Mission #{0}", "Tehtävä {0}"},  // 197
    {"{0} has left the game ...", "{0} poistui pelistä ..."},  // 198
    {"{0} has been just knocked out ...", "{0} putosi juuri pelistä ..."},  // 199
    {"{0} has no life left !", "{0}: ei elämiä jäljellä!"},  // 200
    {"{0} has only one more life left !", "{0}: enää yksi elämä jäljellä!"},  // 201
    {"{0} has {1} lives left !", "{0}: {1} elämää jäljellä!"},  // 202
    {"{0} got {1} !", "{0} nappasi pelaajan {1}!"},  // 203
    {"You got {0} !", "Nappasit pelaajan {0}!"},  // 204
    {"{0} got you !", "{0} nappasi sinut!"},  // 205
    {"My world {0}", "Oma maailma {0}"},  // 206
    {"This version has no network game.", "Tässä versiossa ei ole verkkopeliä."},  // 207
    {"No multiplayer world is installed.", "Moninpelimaailmaa ei ole asennettu."},  // 208
    {"Not a server: {0} ({1}).", "Ei palvelin: {0} ({1})."},  // 209
    {"Say:  {0}", "Sano:  {0}"},  // 210
    {"Time left {0}", "Aikaa jäljellä {0}"},  // 211
    {"the host does not answer", "isäntä ei vastaa"},  // 212
    {"The game did not take us (full, or another version).", "Peli ei ottanut meitä (täynnä, tai eri versio)."},  // 213
    {"The network game ended: {0}.", "Verkkopeli päättyi: {0}."},  // 214
    {"Server:  {0}", "Palvelin:  {0}"},  // 215
    {"The gamer services server for internet games: its name or address, :port if not 47831.", "Internetpelien pelipalvelujen palvelin: nimi tai osoite, :portti jos ei 47831."},  // 216
    {"Empty: none. OK keeps it; the game uses it from its next start.", "Tyhjä: ei mitään. OK säilyttää; peli käyttää sitä seuraavasta käynnistyksestä."},  // 217
    {"Host address:  {0}", "Isännän osoite:  {0}"},  // 218
    {"Its IP address or name (192.168.1.20, a ZeroTier address, a router's address).", "Sen IP-osoite tai nimi (192.168.1.20, ZeroTier-osoite, reitittimen osoite)."},  // 219
    {"Empty: the local network only. OK keeps it.", "Tyhjä: vain lähiverkko. OK säilyttää."},  // 220
    {"You play as {0}.", "Pelaat nimellä {0}."},  // 221
    {"Signing in as {0} ...", "Kirjaudutaan nimellä {0} ..."},  // 222
    {"Server: {0}", "Palvelin: {0}"},  // 223
    {"Sign in at the server", "Kirjaudu palvelimelle"},  // 224
    {"Internet games (local: here)", "Internetpelit (lähiverkko: tästä)"},  // 225
    {"Local games (internet: here)", "Lähiverkon pelit (internet: tästä)"},  // 226
    {"Host address: {0}", "Isännän osoite: {0}"},  // 227
    {"Available games on the internet :", "Saatavilla olevat pelit internetissä:"},  // 228
    {"No game found yet. Make a new one, or wait for one.", "Peliä ei vielä löytynyt. Luo uusi tai odota."},  // 229
    {"World: {0}", "Maailma: {0}"},  // 230
    {"Receiving the host's world ... {0} %", "Vastaanotetaan isännän maailmaa ... {0} %"},  // 231
    {"  (host)", "  (isäntä)"},  // 232
    {"  (you)", "  (sinä)"},  // 233
    {"playing", "pelaa"},  // 234
    {"Ready", "Valmis"},  // 235
    {"1st", "1."},  // 236
    {"2nd", "2."},  // 237
    {"3rd", "3."},  // 238
    {"4th", "4."},  // 239
    {"Lives: {0}", "Elämät: {0}"},  // 240
    {"Time limit: none", "Aikaraja: ei"},  // 241
    {"Time limit: {0} min", "Aikaraja: {0} min"},  // 242
    {"Waiting for the host ...", "Odotetaan isäntää ..."},  // 243
    {"Start when every player is ready (two at least).", "Aloita, kun jokainen pelaaja on valmis (vähintään kaksi)."},  // 244
    {"Colour", "Väri"},  // 245
    {"Start", "Aloita"},  // 246
    {"Leave", "Poistu"},  // 247
    {"Not an address: {0} ({1}).", "Ei osoite: {0} ({1})."},  // 248
    {"Games are searched on the local network.", "Pelejä haetaan lähiverkosta."},  // 249
    {"Games are searched at {0} too.", "Pelejä haetaan myös osoitteesta {0}."},  // 250
    {"Games on the internet, through the server.", "Pelit internetissä, palvelimen kautta."},  // 251
    {"Games on the local network.", "Pelit lähiverkossa."},  // 252
    {"Could not join that game.", "Peliin ei voitu liittyä."},  // 253
    {"The world {0} could not be started.", "Maailmaa {0} ei voitu käynnistää."},  // 254
    {"Mission #{0} could not be started.", "Tehtävää {0} ei voitu käynnistää."},  // 255
    {"Back in the match !", "Takaisin ottelussa!"},  // 256
    {"{0} kill, ", "{0} kaato, "},  // 257
    {"{0} kills, ", "{0} kaatoa, "},  // 258
    {"{0} death", "{0} kuolema"},  // 259
    {"{0} deaths", "{0} kuolemaa"},  // 260
    {"{0} could not be read.", "Tiedostoa {0} ei voitu lukea."},  // 261
    {"{0} is back !", "{0} on palannut!"},  // 262
    {"No server: the local network only (from the next start).", "Ei palvelinta: vain lähiverkko (seuraavasta käynnistyksestä)."},  // 263
    {"The server {0} is used from the game's next start.", "Palvelinta {0} käytetään pelin seuraavasta käynnistyksestä."},  // 264
    {"the host left", "isäntä poistui"},  // 265
    {"removed by the host", "isäntä poisti"},  // 266
    {"signed out", "kirjauduttu ulos"},  // 267
    {"the connection was lost", "yhteys katkesi"},  // 268
    {"the network could not start: {0}", "verkkoa ei voitu käynnistää: {0}"},  // 269
    {"no sign-in: {0}", "ei kirjautumista: {0}"},  // 270
    {"no search: {0}", "ei hakua: {0}"},  // 271
    {"search failed: {0}", "haku epäonnistui: {0}"},  // 272
    {"the game could not be created: {0}", "peliä ei voitu luoda: {0}"},  // 273
    {"could not join: {0}", "liittyminen epäonnistui: {0}"},  // 274
    {"this build has no network game", "tässä versiossa ei ole verkkopeliä"},  // 275
    {"Main hub", "Pääkeskus"},  // 276
    {"Bonus world", "Bonusmaailma"},  // 277
    {"World {0}", "Maailma {0}"},  // 278
    {"World {0}, mission {1}", "Maailma {0}, tehtävä {1}"},  // 279
    {"World {0} could not be exported.", "Maailmaa {0} ei voitu viedä."},  // 280
    {"Slot {0} has no world.", "Lokerossa {0} ei ole maailmaa."},  // 281
    {"World {0} exported: downloaded as {1}.", "Maailma {0} viety: ladattu nimellä {1}."},  // 282
    {"World {0} exported to {1}.", "Maailma {0} viety: {1}."},  // 283
    {"World {0} has no backup.", "Maailmalla {0} ei ole varmuuskopiota."},  // 284
    {"World {0} is back as it was.", "Maailma {0} on taas ennallaan."},  // 285
    {"World {0}: backup restored. Again: an older one.", "Maailma {0}: varmuuskopio palautettu. Uudelleen: vanhempi."},  // 286
    {"Imported: on the right; a click copies it into a slot.", "Tuotu: oikealla; napsautus kopioi sen lokeroon."},  // 287
    {"Click a world to bring back its backup.", "Napsauta maailmaa palauttaaksesi sen varmuuskopion."},  // 288
    {"Click a world to export it.", "Napsauta maailmaa viedäksesi sen."},  // 289
    {"Choose a .vwr file: it is listed on the right.", "Valitse .vwr-tiedosto: se on listattu oikealla."},  // 290
    {"Put .vwr files in {0}/: they are listed on the right.", "Laita .vwr-tiedostot kansioon {0}/: ne listataan oikealla."},  // 291
    {"World {0} deleted (Backups brings it back).", "Maailma {0} poistettu (Varmuuskopiot palauttaa sen)."},  // 292
    {"3D World Editor - Player {0}", "3D-maailmaeditori - Pelaaja {0}"},  // 293
    {"New world", "Uusi maailma"},  // 294
    {"Delete?", "Poistetaanko?"},  // 295
    {"Restore", "Palauta"},  // 296
    {"No backup", "Ei varmuuskopiota"},  // 297
    {"Backups", "Varmuuskopiot"},  // 298
    {"Other worlds", "Muut maailmat"},  // 299
    {"(no free slot)", "(ei vapaata lokeroa)"},  // 300
    {"(click: copy to a slot)", "(napsautus: kopioi lokeroon)"},  // 301
    {"Delete {0}? Click its bin again.", "Poistetaanko {0}? Napsauta roskakoria uudelleen."},  // 302
    {"{0} could not be deleted.", "Kohdetta {0} ei voitu poistaa."},  // 303
    {"{0} deleted.", "{0} poistettu."},  // 304
    {"Type its name or use the keys: OK keeps it, Cancel leaves it as it was.", "Kirjoita nimi tai käytä näppäimiä: OK säilyttää, Peruuta jättää ennalleen."},  // 305
    {"The ombrix has no name now.", "Paketilla ei nyt ole nimeä."},  // 306
    {"Named {0}.", "Nimetty: {0}."},  // 307
    {"The name could not be kept.", "Nimeä ei voitu säilyttää."},  // 308
    {"Nothing to export: the ombrix has no place yet.", "Ei vietävää: paketissa ei ole vielä paikkoja."},  // 309
    {" ({0} demo with it)", " ({0} demon kanssa)"},  // 310
    {" ({0} demos with it)", " ({0} demon kanssa)"},  // 311
    {"Ombrix exported: downloaded as {0}{1}.", "Paketti viety: ladattu nimellä {0}{1}."},  // 312
    {"Ombrix exported to {0}{1}.", "Paketti viety: {0}{1}."},  // 313
    {"Choose a .ombrix file: it is listed on the right.", "Valitse .ombrix-tiedosto: se on listattu oikealla."},  // 314
    {"Put .ombrix files in {0}/: they are listed on the right.", "Laita .ombrix-tiedostot kansioon {0}/: ne listataan oikealla."},  // 315
    {"{0} has no backup.", "Kohteella {0} ei ole varmuuskopiota."},  // 316
    {"{0} is back.", "{0} on palannut."},  // 317
    {"{0} is back as it was.", "{0} on taas ennallaan."},  // 318
    {"{0}: backup restored. Again: an older one.", "{0}: varmuuskopio palautettu. Uudelleen: vanhempi."},  // 319
    {"The file is listed on the right: two clicks make it this ombrix.", "Tiedosto on listattu oikealla: kaksi napsautusta tekee siitä tämän paketin."},  // 320
    {"The ombrix has no place to delete.", "Paketissa ei ole poistettavaa paikkaa."},  // 321
    {"Delete the whole ombrix? Click again (Import brings it back).", "Poistetaanko koko paketti? Napsauta uudelleen (Tuo palauttaa sen)."},  // 322
    {"The ombrix could not be kept first: nothing was deleted.", "Pakettia ei voitu ensin säilyttää: mitään ei poistettu."},  // 323
    {"Ombrix deleted, kept as {0} (Import brings it back).", "Paketti poistettu, säilytetty nimellä {0} (Tuo palauttaa sen)."},  // 324
    {"Click a place to bring back its backup.", "Napsauta paikkaa palauttaaksesi sen varmuuskopion."},  // 325
    {"Replace this ombrix with {0}? Click it again.", "Korvataanko tämä paketti tiedostolla {0}? Napsauta sitä uudelleen."},  // 326
    {"{0} is not a ombrix this game can read.", "{0} ei ole paketti, jota tämä peli osaa lukea."},  // 327
    {"{0} place", "{0} paikka"},  // 328
    {"{0} places", "{0} paikkaa"},  // 329
    {"{0}: {1} imported (Backups brings back the old ones).", "{0}: {1} tuotu (Varmuuskopiot palauttaa vanhat)."},  // 330
    {"{0}: {1} and {2} (Pause > Record > Import) imported.", "{0}: {1} ja {2} (Tauko > Nauhoita > Tuo) tuotu."},  // 331
    {"{0} demo", "{0} demo"},  // 332
    {"{0} demos", "{0} demoa"},  // 333
    {"{0} deleted (Backups brings it back).", "{0} poistettu (Varmuuskopiot palauttaa sen)."},  // 334
    {" - Player {0}", " - Pelaaja {0}"},  // 335
    {"(click: name it)", "(napsautus: nimeä)"},  // 336
    {"New", "Uusi"},  // 337
    {"Hub", "Keskus"},  // 338
    {"Bonus", "Bonus"},  // 339
    {"Hub {0}", "Keskus {0}"},  // 340
    {"Worlds (a click selects one)", "Maailmat (napsautus valitsee)"},  // 341
    {"World {0}: its hub and missions", "Maailma {0}: sen keskus ja tehtävät"},  // 342
    {"Your own ombrix, played from the main menu's Ombrix button.", "Oma pakettisi, pelataan päävalikon Paketti-painikkeella."},  // 343
    {"Main hub: world signs 1-14 lead to the worlds.", "Pääkeskus: maailmakyltit 1-14 vievät maailmoihin."},  // 344
    {"World hub: mission signs 1-8, a door beside each but the first opens when the one before is won; the golden key ends the world. The return sign leads back.", "Maailmakeskus: tehtäväkyltit 1-8; ovi kunkin vieressä ensimmäistä lukuun ottamatta aukeaa, kun edellinen on voitettu; kultainen avain päättää maailman. Paluukyltti vie takaisin."},  // 345
    {"Faint: not made yet; a click makes it. The bin deletes (two clicks); Backups brings it back.", "Himmeä: ei vielä tehty; napsautus tekee sen. Roskakori poistaa (kaksi napsautusta); Varmuuskopiot palauttaa sen."},  // 346
    {"Import a ombrix", "Tuo paketti"},  // 347
    {"No .ombrix file to import yet.", "Ei vielä tuotavaa .ombrix-tiedostoa."},  // 348
    {"Replace? Click again", "Korvataanko? Napsauta uudelleen"},  // 349
    {"Delete? Its bin again", "Poistetaanko? Roskakori uudelleen"},  // 350
    {"Delete all? Again", "Poista kaikki? Uudelleen"},  // 351
    {"Delete ombrix", "Poista paketti"},  // 352
    {"Save", "Tallenna"},  // 353
    {"Undo", "Kumoa"},  // 354
    {"Redo", "Toista"},  // 355
    {"Select 3D", "Valitse 3D"},  // 356
    {"Remove", "Poista"},  // 357
    {"Turn", "Käännä"},  // 358
    {"Variant", "Muunnelma"},  // 359
    {"Pick object", "Valitse objekti"},  // 360
    {"Set end", "Aseta loppu"},  // 361
    {"Next field", "Seuraava kenttä"},  // 362
    {"Value +", "Arvo +"},  // 363
    {"Value -", "Arvo -"},  // 364
    {"Delete obj", "Poista obj."},  // 365
    {"Copy box", "Kopioi laatikko"},  // 366
    {"Paste", "Liitä"},  // 367
    {"Turn copy", "Käännä kopio"},  // 368
    {"Mirror", "Peilaa"},  // 369
    {"Box fill", "Täytä laatikko"},  // 370
    {"Keep", "Säilytä"},  // 371
    {"Reset XYZ", "Nollaa XYZ"},  // 372
    {"Stop", "Pysäytä"},  // 373
    {"Close tools", "Sulje työkalut"},  // 374
    {"Tools", "Työkalut"},  // 375
    {"Move", "Siirrä"},  // 376
    {"Up", "Ylös"},  // 377
    {"Down", "Alas"},  // 378
    {"Y: fly  A: click", "Y: lennä  A: napsauta"},  // 379
    {"Y: pointer  A: place  X: remove", "Y: osoitin  A: aseta  X: poista"},  // 380
    {"PLACE", "ASETA"},  // 381
    {"Not yet implemented.", "Ei vielä toteutettu."},  // 382
    {"{0} start X:{1} Y:{2} Z:{3}", "{0} alku X:{1} Y:{2} Z:{3}"},  // 383
    {"Red selection X:{0} Y:{1} Z:{2}", "Punainen valinta X:{0} Y:{1} Z:{2}"},  // 384
    {"{0} Mirvo: O turns, DEL removes", "{0} Mirvo: O kääntää, DEL poistaa"},  // 385
    {"NOT SAVED: the file on disk is unchanged", "EI TALLENNETTU: levyllä oleva tiedosto on ennallaan"},  // 386
    {"Selection {0} x {1} x {2}: PLACE fills, remove clears, Cancel clears selection", "Valinta {0} x {1} x {2}: ASETA täyttää, poista tyhjentää, Peruuta poistaa valinnan"},  // 387
    {"Click where it goes (its end). ESC or a click on it: it stays.", "Napsauta, minne se menee (sen loppu). ESC tai napsautus siihen: se jää."},  // 388
    {"C again on the other corner: copied. ESC: cancel", "C uudelleen toiseen kulmaan: kopioitu. ESC: peruuta"},  // 389
    {"F again on the other corner: filled. ESC: cancel", "F uudelleen toiseen kulmaan: täytetty. ESC: peruuta"},  // 390
    {", turned {0}", ", käännetty {0}"},  // 391
    {", mirrored", ", peilattu"},  // 392
    {"PASTING {0}: a click stamps it at the red preview", "LIITETÄÄN {0}: napsautus leimaa sen punaiseen esikatseluun"},  // 393
    {"CTRL+click: keeps what is under its air  Q: turn  X: mirror  P/ESC: stop", "CTRL+napsautus: säilyttää sen, mitä sen ilman alla on  Q: käännä  X: peilaa  P/ESC: lopeta"},  // 394
    {"Copied {0}. P: paste it", "Kopioitu {0}. P: liitä se"},  // 395
    {"LEFT CLICK/PLACE: cyan preview   DEL/MIDDLE: remove red selection", "VASEN NAPSAUTUS/ASETA: syaani esikatselu   DEL/KESKI: poista punainen valinta"},  // 396
    {"Click the block just placed again: its next variant", "Napsauta juuri asetettua palikkaa uudelleen: sen seuraava muunnelma"},  // 397
    {"V: next variant of the aimed block   CTRL+click: no cycling", "V: tähdätyn palikan seuraava muunnelma   CTRL+napsautus: ei kierrätystä"},  // 398
    {"O: turn the aimed tile, model, object or decor", "O: käännä tähdätty laatta, malli, objekti tai koriste"},  // 399
    {"Lift or creature: place it, then click where it goes", "Hissi tai olento: aseta se, napsauta sitten, minne se menee"},  // 400
    {"G: pick object/Mirvo start  T: object end  TAB +/-: values  DEL: remove", "G: valitse objekti/Mirvon alku  T: objektin loppu  TAB +/-: arvot  DEL: poista"},  // 401
    {"F: box fill  ESC: cancel  U/R: undo/redo  ENTER: save", "F: täytä laatikko  ESC: peruuta  U/R: kumoa/toista  ENTER: tallenna"},  // 402
    {"C C: copy a box (two corners)  P: paste it  Q: turn  X: mirror", "C C: kopioi laatikko (kaksi kulmaa)  P: liitä se  Q: käännä  X: peilaa"},  // 403
    {"M: music  ARROWS: background  RMB: look  WASD: fly  CTRL: up  SHIFT/Z: down", "M: musiikki  NUOLET: tausta  OIK. HIIRI: katso  WASD: lennä  CTRL: ylös  SHIFT/Z: alas"},  // 404
    {"SPACE/PLACE: place   SHIFT + NUMPAD: extend a 3D selection", "VÄLI/ASETA: aseta   SHIFT + NUMPAD: laajenna 3D-valintaa"},  // 405
    {"NUMPAD: fixed coordinate  NUMPAD5: aim again  H: hide keys", "NUMPAD: kiinteä koordinaatti  NUMPAD5: tähtää uudelleen  H: piilota näppäimet"},  // 406
    {"H: keys", "H: näppäimet"},  // 407
    {"Language", "Kieli"},  // 408
};
const std::uint64_t kFinnishTranslationCount = kTranslationRowCount;

}  // namespace OmbrixDravlin::Game
