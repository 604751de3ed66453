#include "game/text/TranslationTables.h"

namespace OmbrixDravlin::Game {

constinit const TranslationRow kPortugueseTranslations[kTranslationRowCount] = {
    {"Import a demo: choose the file", "Importar uma demo: escolha o arquivo"},  // 0
    {"Save the recording", "Guardar a gravação"},  // 1
    {"Name it: Save keeps it in My recordings, Discard drops it.", "Dê um nome: Salvar a mantém em Minhas gravações, Descartar a apaga."},  // 2
    {"Discard", "Descartar"},  // 3
    {"Discard the recording? Press Discard again.", "Descartar a gravação? Pressione Descartar de novo."},  // 4
    {"The recording was discarded.", "A gravação foi descartada."},  // 5
    {"The recording could not be saved.", "Não foi possível guardar a gravação."},  // 6
    {"Saved in My recordings: {0}.", "Guardada em Minhas gravações: {0}."},  // 7
    {"Recordings are made in a mission with Pause > Record and kept in My recordings.", "As gravações são feitas numa missão com Pausa > Gravar e ficam em Minhas gravações."},  // 8
    {"A recording of an older version cannot be a menu demo.", "Uma gravação de uma versão antiga não pode ser uma demo do menu."},  // 9
    {"Add file", "Adicionar ficheiro"},  // 10
    {"Choose a recording first.", "Escolha primeiro uma gravação."},  // 11
    {"Delete", "Eliminar"},  // 12
    {"Delete {0}? Press Delete again.", "Eliminar {0}? Pressione Eliminar de novo."},  // 13
    {"It is the file {0}.", "É o ficheiro {0}."},  // 14
    {"It played differently than it was recorded.", "A reprodução foi diferente da gravação."},  // 15
    {"Menu demo", "Demo do menu"},  // 16
    {"Menu demo: choose the position for {0}", "Demo do menu: escolha a posição de {0}"},  // 17
    {"My recordings", "Minhas gravações"},  // 18
    {"My recordings, Export, Name or Original; record in a mission: Pause > Record.", "Minhas gravações, Exportar, Nomear ou Original; grave numa missão: Pausa > Gravar."},  // 19
    {"Recorded with an older version: it may play differently.", "Gravada com uma versão antiga: pode reproduzir de outro jeito."},  // 20
    {"Rename", "Renomear"},  // 21
    {"The recording could not be renamed. Use a name with a letter or digit.", "Não foi possível renomear a gravação. Use um nome com uma letra ou um dígito."},  // 22
    {"older version: may play differently", "versão antiga: pode reproduzir de outro jeito"},  // 23
    {"Play", "Jogar"},  // 24
    {"Home", "Início"},  // 25
    {"Back", "Voltar"},  // 26
    {"Restart", "Recomeçar"},  // 27
    {"Continue", "Continuar"},  // 28
    {"Setup", "Configurações"},  // 29
    {"Sound effects", "Efeitos sonoros"},  // 30
    {"Jump button on the right", "Botão de pulo à direita"},  // 31
    {"Automatic zoom on action", "Zoom automático na ação"},  // 32
    {"Accelerometer", "Acelerômetro"},  // 33
    {"{0} :\nErase progress", "{0}:\nApagar o progresso"},  // 34
    {"Player {0}", "Jogador {0}"},  // 35
    {"Main gates : {0}/12", "Portas principais: {0}/12"},  // 36
    {"Secondary gates : {0}/52", "Portas secundárias: {0}/52"},  // 37
    {"Mirvo : {0}", "Mirvo: {0}"},  // 38
    {" : {0} gate", ": {0} porta"},  // 39
    {" : {0} gates", ": {0} portas"},  // 40
    {"Ombrix", "Universo"},  // 41
    {"Help", "Ajuda"},  // 42
    {"Window", "Janela"},  // 43
    {"Fullscreen", "Tela cheia"},  // 44
    {"Exit", "Sair"},  // 45
    {"Demo", "Demo"},  // 46
    {"Demos", "Demos"},  // 47
    {"3D World", "Mundo 3D"},  // 48
    {"Editor", "Editor"},  // 49
    {"Loading", "Carregando"},  // 50
    {"Record", "Gravar"},  // 51
    {"Original", "Original"},  // 52
    {"Nickname", "Apelido"},  // 53
    {"Music", "Música"},  // 54
    {"Sensitivity", "Sensibilidade"},  // 55
    {"3D terrain", "Terreno 3D"},  // 56
    {"3D effects\n{0}", "Efeitos 3D\n{0}"},  // 57
    {"Off", "Desativados"},  // 58
    {"Low", "Baixos"},  // 59
    {"Medium", "Médios"},  // 60
    {"High", "Altos"},  // 61
    {"Ultra", "Ultra"},  // 62
    {"Frame rate: {0} fps", "Taxa de quadros: {0} fps"},  // 63
    {"Auto", "Auto"},  // 64
    {"Textures: {0}\n(next start)", "Texturas: {0}\n(próximo início)"},  // 65
    {"Fire", "Disparar"},  // 66
    {"Thank you for playing Ombrix Dravlin!", "Obrigado por jogar Ombrix Dravlin!"},  // 67
    {"We hope Mirvo's ombrix was as much fun to play as to build.", "Esperamos que o universo de Mirvo tenha sido tão divertido de jogar quanto de construir."},  // 68
    {"Made by the Ombrix Dravlin team.", "Feito pela equipe de Ombrix Dravlin."},  // 69
    {"A key, a click or a button closes the game.", "Uma tecla, um clique ou um botão fecha o jogo."},  // 70
    {"Ombrix Dravlin - Controls", "Ombrix Dravlin - Controles"},  // 71
    {"KEYBOARD", "TECLADO"},  // 72
    {"GAMEPAD", "CONTROLE"},  // 73
    {"MOUSE", "MOUSE"},  // 74
    {"W / Up: walk forward", "W / Cima: andar para frente"},  // 75
    {"A D / Left Right: turn", "A D / Esquerda Direita: virar"},  // 76
    {"S / Down: turn around, then walk", "S / Baixo: dar meia-volta e andar"},  // 77
    {"Left Ctrl: jump / helicopter up", "Ctrl esquerdo: pular / subir de helicóptero"},  // 78
    {"Space: action / enter / leave", "Espaço: ação / entrar / sair"},  // 79
    {"F: vehicle glue; Ctrl: tank glue", "F: cola do veículo; Ctrl: cola do tanque"},  // 80
    {"X / Right Ctrl: back up", "X / Ctrl direito: dar ré"},  // 81
    {"Left Shift: crouch / dive", "Shift esquerdo: agachar / mergulhar"},  // 82
    {"Crouch + S / Down: pull crate", "Agachado + S / Baixo: puxar caixa"},  // 83
    {"Right Shift: look / helicopter up", "Shift direito: olhar / subir de helicóptero"},  // 84
    {"Esc: pause / continue", "Esc: pausa / continuar"},  // 85
    {"Enter: Play / Continue", "Enter: Jogar / Continuar"},  // 86
    {"F1: show / hide this help", "F1: mostrar / ocultar esta ajuda"},  // 87
    {"F3: first / third person", "F3: primeira / terceira pessoa"},  // 88
    {"F11: full screen", "F11: tela cheia"},  // 89
    {"F5 / F4 / F6: speed 1x / 1.5x / 2x", "F5 / F4 / F6: velocidade 1x / 1,5x / 2x"},  // 90
    {"Tab: slow / normal speed", "Tab: velocidade lenta / normal"},  // 91
    {"F12: cheat menu", "F12: menu de trapaças"},  // 92
    {"F7 / F8: faster (quick cheat)", "F7 / F8: mais rápido (trapaça rápida)"},  // 93
    {"Left stick / D-pad: walk, turn", "Analógico esquerdo / direcional: andar, virar"},  // 94
    {"Down: turn around, then walk", "Baixo: dar meia-volta e andar"},  // 95
    {"A: jump / helicopter up", "A: pular / subir de helicóptero"},  // 96
    {"A: Play / Continue in menus", "A: Jogar / Continuar nos menus"},  // 97
    {"B / X: action / enter / leave", "B / X: ação / entrar / sair"},  // 98
    {"LT (1 s): cheat keyboard", "LT (1 s): teclado de trapaças"},  // 99
    {"RT: vehicle glue shot / drop", "RT: tiro de cola do veículo / soltar"},  // 100
    {"RB: back up", "RB: dar ré"},  // 101
    {"LB: crouch / dive", "LB: agachar / mergulhar"},  // 102
    {"LB + Down: pull crate", "LB + Baixo: puxar caixa"},  // 103
    {"Y: look up", "Y: olhar para cima"},  // 104
    {"Start / Back: pause / continue", "Start / Back: pausa / continuar"},  // 105
    {"Left click: menu buttons", "Clique esquerdo: botões dos menus"},  // 106
    {"Hold left + drag: look around", "Segurar esquerdo + arrastar: olhar em volta"},  // 107
    {"Walking returns the camera", "Andar traz a câmera de volta"},  // 108
    {"Touch Fire: tank / helicopter glue", "Tocar Disparar: cola do tanque / helicóptero"},  // 109
    {"Touch controls: touch screens only", "Controles de toque: só em telas de toque"},  // 110
    {"Type help: cheats explained", "Digite help: trapaças explicadas"},  // 111
    {"Cheats disabled", "Trapaças desativadas"},  // 112
    {"[Close]", "[Fechar]"},  // 113
    {"Game paused - F1 or Esc to close", "Jogo pausado - F1 ou Esc para fechar"},  // 114
    {"Name: {0}", "Nome: {0}"},  // 115
    {"Delete it? Click its bin again.", "Eliminá-la? Clique de novo na lixeira."},  // 116
    {"Export", "Exportar"},  // 117
    {"Import", "Importar"},  // 118
    {"Name", "Nomear"},  // 119
    {"Shift", "Shift"},  // 120
    {"Del", "Del"},  // 121
    {"Space", "Espaço"},  // 122
    {"Cancel", "Cancelar"},  // 123
    {"Version {0}", "Versão {0}"},  // 124
    {"Message", "Mensagem"},  // 125
    {"Sure?", "Certeza?"},  // 126
    {"REC", "REC"},  // 127
    {"Nickname:  {0}", "Apelido:  {0}"},  // 128
    {"Shown in the menu and in the network game. Empty: {0}.", "Mostrado no menu e no jogo em rede. Vazio: {0}."},  // 129
    {"OK or Enter keeps it, Cancel or Escape leaves it as it was.", "OK ou Enter mantém, Cancelar ou Esc deixa como estava."},  // 130
    {"{0}'s nickname", "Apelido de {0}"},  // 131
    {"Watching {0}  ({1} life)", "Assistindo {0}  ({1} vida)"},  // 132
    {"Watching {0}  ({1} lives)", "Assistindo {0}  ({1} vidas)"},  // 133
    {"Left / right: another player.  Space: the results.", "Esquerda / direita: outro jogador.  Espaço: os resultados."},  // 134
    {"The others play on: time left {0} (the host waits for the end).", "Os outros continuam: tempo restante {0} (o anfitrião espera o fim)."},  // 135
    {"Not created: {0}", "Não criado: {0}"},  // 136
    {"Mission {0}: the world as shipped again.", "Missão {0}: o mundo original de novo."},  // 137
    {"Mission {0}: the world as shipped from the next start.", "Missão {0}: o mundo original a partir do próximo início."},  // 138
    {"Recorded", "Gravada"},  // 139
    {"Shipped", "Original"},  // 140
    {"Empty", "Vazia"},  // 141
    {"Ombrix {0}", "Universo {0}"},  // 142
    {"Mission {0}", "Missão {0}"},  // 143
    {"(unplayable)", "(injogável)"},  // 144
    {"Click a position to export its demo.", "Clique numa posição para exportar a demo dela."},  // 145
    {"Click a recorded position to name its demo.", "Clique numa posição gravada para nomear a demo dela."},  // 146
    {"Position {0} plays its shipped demo again.", "A posição {0} volta a reproduzir a demo original."},  // 147
    {"Type its name or use the keys: OK keeps it, Cancel leaves it.", "Digite o nome ou use as teclas: OK mantém, Cancelar desiste."},  // 148
    {"Position {0}: a name needs a letter or a digit; it was left as it was.", "Posição {0}: um nome precisa de uma letra ou um dígito; ficou como estava."},  // 149
    {"Position {0} is named {1}.", "A posição {0} se chama {1}."},  // 150
    {"Position {0} could not be named.", "Não foi possível nomear a posição {0}."},  // 151
    {"Name the demo in position {0}", "Nomeie a demo da posição {0}"},  // 152
    {"Name a demo: choose its position", "Nomear uma demo: escolha a posição"},  // 153
    {"Export a demo: choose its position", "Exportar uma demo: escolha a posição"},  // 154
    {"The demo positions", "As posições das demos"},  // 155
    {"Record a demo: choose its position", "Gravar uma demo: escolha a posição"},  // 156
    {"Put .odemo files in {0}/ to import them.", "Coloque arquivos .odemo em {0}/ para importá-los."},  // 157
    {"ombrix {0}, {1} s", "universo {0}, {1} s"},  // 158
    {"mission {0}, {1} s", "missão {0}, {1} s"},  // 159
    {"Choose a .odemo file: it is listed here.", "Escolha um arquivo .odemo: ele aparece aqui."},  // 160
    {"Position {0} has no recording of yours to name.", "A posição {0} não tem nenhuma gravação sua para nomear."},  // 161
    {"The recording in position {0} cannot be read.", "A gravação da posição {0} não pode ser lida."},  // 162
    {"Position {0} has no demo to export.", "A posição {0} não tem demo para exportar."},  // 163
    {"Demo {0} exported: downloaded as {1}.", "Demo {0} exportada: baixada como {1}."},  // 164
    {"Demo {0} exported to {1}.", "Demo {0} exportada para {1}."},  // 165
    {"{0} cannot be imported: {1}.", "Não é possível importar {0}: {1}."},  // 166
    {"Position {0} plays {1} now.", "A posição {0} reproduz {1} agora."},  // 167
    {"The demo could not be recorded.", "Não foi possível gravar a demo."},  // 168
    {"missing", "ausente"},  // 169
    {"damaged or not a demo", "danificado ou não é uma demo"},  // 170
    {"another demo format", "outro formato de demo"},  // 171
    {"recorded with another simulation revision", "gravado com outra revisão da simulação"},  // 172
    {"its world is missing", "falta o mundo dela"},  // 173
    {"plays from its own world copy", "roda com a própria cópia do mundo"},  // 174
    {"its world has changed", "o mundo dela mudou"},  // 175
    {"unknown", "desconhecido"},  // 176
    {"Multiplayer", "Multijogador"},  // 177
    {"Yellow", "Amarelo"},  // 178
    {"Orange", "Laranja"},  // 179
    {"Blue", "Azul"},  // 180
    {"Green", "Verde"},  // 181
    {"Available games on the network :", "Jogos disponíveis na rede:"},  // 182
    {"Join selected game", "Entrar no jogo selecionado"},  // 183
    {"New game", "Novo jogo"},  // 184
    {"Update list", "Atualizar lista"},  // 185
    {"Player list :", "Lista de jogadores:"},  // 186
    {"Chat zone :", "Zona de chat:"},  // 187
    {"Send message", "Enviar mensagem"},  // 188
    {"Ready ?", "Pronto?"},  // 189
    {"Congratulations, you won, you're the only survivor!", "Parabéns, você venceu, é o único sobrevivente!"},  // 190
    {"<<<<    P A U S E    >>>>", "<<<<    P A U S A    >>>>"},  // 191
    {"Time is up !", "O tempo acabou!"},  // 192
    {"Time is up ! You won: the most lives left.", "O tempo acabou! Você venceu: mais vidas restantes."},  // 193
    {"Time is up ! You share the first place.", "O tempo acabou! Você divide o primeiro lugar."},  // 194
    {"Server: none", "Servidor: nenhum"},  // 195
    {"Host address: none", "Endereço do anfitrião: nenhum"},  // 196
    {"Mission #{0}", "Missão nº {0}"},  // 197
    {"{0} has left the game ...", "{0} saiu do jogo ..."},  // 198
    {"{0} has been just knocked out ...", "{0} acabou de ser nocauteado ..."},  // 199
    {"{0} has no life left !", "{0} não tem mais vidas!"},  // 200
    {"{0} has only one more life left !", "{0} só tem mais uma vida!"},  // 201
    {"{0} has {1} lives left !", "{0} ainda tem {1} vidas!"},  // 202
    {"{0} got {1} !", "{0} pegou {1}!"},  // 203
    {"You got {0} !", "Você pegou {0}!"},  // 204
    {"{0} got you !", "{0} pegou você!"},  // 205
    {"My world {0}", "Meu mundo {0}"},  // 206
    {"This version has no network game.", "Esta versão não tem jogo em rede."},  // 207
    {"No multiplayer world is installed.", "Nenhum mundo multijogador está instalado."},  // 208
    {"Not a server: {0} ({1}).", "Não é um servidor: {0} ({1})."},  // 209
    {"Say:  {0}", "Diga:  {0}"},  // 210
    {"Time left {0}", "Tempo restante {0}"},  // 211
    {"the host does not answer", "o anfitrião não responde"},  // 212
    {"The game did not take us (full, or another version).", "O jogo não nos aceitou (cheio ou outra versão)."},  // 213
    {"The network game ended: {0}.", "O jogo em rede terminou: {0}."},  // 214
    {"Server:  {0}", "Servidor:  {0}"},  // 215
    {"The gamer services server for internet games: its name or address, :port if not 47831.", "O servidor de serviços de jogo para jogos pela internet: nome ou endereço, :porta se não for 47831."},  // 216
    {"Empty: none. OK keeps it; the game uses it from its next start.", "Vazio: nenhum. OK mantém; o jogo o usa a partir do próximo início."},  // 217
    {"Host address:  {0}", "Endereço do anfitrião:  {0}"},  // 218
    {"Its IP address or name (192.168.1.20, a ZeroTier address, a router's address).", "O endereço IP ou nome (192.168.1.20, um endereço ZeroTier, o endereço de um roteador)."},  // 219
    {"Empty: the local network only. OK keeps it.", "Vazio: só a rede local. OK mantém."},  // 220
    {"You play as {0}.", "Você joga como {0}."},  // 221
    {"Signing in as {0} ...", "Entrando como {0} ..."},  // 222
    {"Server: {0}", "Servidor: {0}"},  // 223
    {"Sign in at the server", "Entrar no servidor"},  // 224
    {"Internet games (local: here)", "Jogos pela internet (local: aqui)"},  // 225
    {"Local games (internet: here)", "Jogos locais (internet: aqui)"},  // 226
    {"Host address: {0}", "Endereço do anfitrião: {0}"},  // 227
    {"Available games on the internet :", "Jogos disponíveis na internet:"},  // 228
    {"No game found yet. Make a new one, or wait for one.", "Nenhum jogo encontrado ainda. Crie um novo ou espere por um."},  // 229
    {"World: {0}", "Mundo: {0}"},  // 230
    {"Receiving the host's world ... {0} %", "Recebendo o mundo do anfitrião ... {0} %"},  // 231
    {"  (host)", "  (anfitrião)"},  // 232
    {"  (you)", "  (você)"},  // 233
    {"playing", "jogando"},  // 234
    {"Ready", "Pronto"},  // 235
    {"1st", "1º"},  // 236
    {"2nd", "2º"},  // 237
    {"3rd", "3º"},  // 238
    {"4th", "4º"},  // 239
    {"Lives: {0}", "Vidas: {0}"},  // 240
    {"Time limit: none", "Limite de tempo: nenhum"},  // 241
    {"Time limit: {0} min", "Limite de tempo: {0} min"},  // 242
    {"Waiting for the host ...", "Esperando o anfitrião ..."},  // 243
    {"Start when every player is ready (two at least).", "Comece quando todos os jogadores estiverem prontos (pelo menos dois)."},  // 244
    {"Colour", "Cor"},  // 245
    {"Start", "Começar"},  // 246
    {"Leave", "Sair"},  // 247
    {"Not an address: {0} ({1}).", "Não é um endereço: {0} ({1})."},  // 248
    {"Games are searched on the local network.", "Os jogos são procurados na rede local."},  // 249
    {"Games are searched at {0} too.", "Os jogos também são procurados em {0}."},  // 250
    {"Games on the internet, through the server.", "Jogos na internet, pelo servidor."},  // 251
    {"Games on the local network.", "Jogos na rede local."},  // 252
    {"Could not join that game.", "Não foi possível entrar nesse jogo."},  // 253
    {"The world {0} could not be started.", "Não foi possível iniciar o mundo {0}."},  // 254
    {"Mission #{0} could not be started.", "Não foi possível iniciar a missão nº {0}."},  // 255
    {"Back in the match !", "De volta à partida!"},  // 256
    {"{0} kill, ", "{0} eliminação, "},  // 257
    {"{0} kills, ", "{0} eliminações, "},  // 258
    {"{0} death", "{0} morte"},  // 259
    {"{0} deaths", "{0} mortes"},  // 260
    {"{0} could not be read.", "Não foi possível ler {0}."},  // 261
    {"{0} is back !", "{0} voltou!"},  // 262
    {"No server: the local network only (from the next start).", "Sem servidor: só a rede local (a partir do próximo início)."},  // 263
    {"The server {0} is used from the game's next start.", "O servidor {0} será usado a partir do próximo início do jogo."},  // 264
    {"the host left", "o anfitrião saiu"},  // 265
    {"removed by the host", "removido pelo anfitrião"},  // 266
    {"signed out", "sessão encerrada"},  // 267
    {"the connection was lost", "a conexão foi perdida"},  // 268
    {"the network could not start: {0}", "não foi possível iniciar a rede: {0}"},  // 269
    {"no sign-in: {0}", "sem sessão: {0}"},  // 270
    {"no search: {0}", "sem busca: {0}"},  // 271
    {"search failed: {0}", "a busca falhou: {0}"},  // 272
    {"the game could not be created: {0}", "não foi possível criar o jogo: {0}"},  // 273
    {"could not join: {0}", "não foi possível entrar: {0}"},  // 274
    {"this build has no network game", "esta versão não tem jogo em rede"},  // 275
    {"Main hub", "Hub principal"},  // 276
    {"Bonus world", "Mundo bônus"},  // 277
    {"World {0}", "Mundo {0}"},  // 278
    {"World {0}, mission {1}", "Mundo {0}, missão {1}"},  // 279
    {"World {0} could not be exported.", "Não foi possível exportar o mundo {0}."},  // 280
    {"Slot {0} has no world.", "O espaço {0} não tem mundo."},  // 281
    {"World {0} exported: downloaded as {1}.", "Mundo {0} exportado: baixado como {1}."},  // 282
    {"World {0} exported to {1}.", "Mundo {0} exportado para {1}."},  // 283
    {"World {0} has no backup.", "O mundo {0} não tem backup."},  // 284
    {"World {0} is back as it was.", "O mundo {0} voltou a ser como era."},  // 285
    {"World {0}: backup restored. Again: an older one.", "Mundo {0}: backup restaurado. De novo: um mais antigo."},  // 286
    {"Imported: on the right; a click copies it into a slot.", "Importados: à direita; um clique o copia para um espaço."},  // 287
    {"Click a world to bring back its backup.", "Clique num mundo para trazer de volta o backup dele."},  // 288
    {"Click a world to export it.", "Clique num mundo para exportá-lo."},  // 289
    {"Choose a .vwr file: it is listed on the right.", "Escolha um arquivo .vwr: ele aparece à direita."},  // 290
    {"Put .vwr files in {0}/: they are listed on the right.", "Coloque arquivos .vwr em {0}/: eles aparecem à direita."},  // 291
    {"World {0} deleted (Backups brings it back).", "Mundo {0} apagado (Backups o traz de volta)."},  // 292
    {"3D World Editor - Player {0}", "Editor de mundos 3D - Jogador {0}"},  // 293
    {"New world", "Novo mundo"},  // 294
    {"Delete?", "Eliminar?"},  // 295
    {"Restore", "Restaurar"},  // 296
    {"No backup", "Sem backup"},  // 297
    {"Backups", "Backups"},  // 298
    {"Other worlds", "Outros mundos"},  // 299
    {"(no free slot)", "(nenhum espaço livre)"},  // 300
    {"(click: copy to a slot)", "(clique: copiar para um espaço)"},  // 301
    {"Delete {0}? Click its bin again.", "Eliminar {0}? Clique de novo na lixeira."},  // 302
    {"{0} could not be deleted.", "Não foi possível eliminar {0}."},  // 303
    {"{0} deleted.", "{0} eliminado."},  // 304
    {"Type its name or use the keys: OK keeps it, Cancel leaves it as it was.", "Digite o nome ou use as teclas: OK mantém, Cancelar deixa como estava."},  // 305
    {"The ombrix has no name now.", "O universo está sem nome agora."},  // 306
    {"Named {0}.", "Nomeado: {0}."},  // 307
    {"The name could not be kept.", "Não foi possível manter o nome."},  // 308
    {"Nothing to export: the ombrix has no place yet.", "Nada para exportar: o universo ainda não tem nenhum lugar."},  // 309
    {" ({0} demo with it)", " (com {0} demo)"},  // 310
    {" ({0} demos with it)", " (com {0} demos)"},  // 311
    {"Ombrix exported: downloaded as {0}{1}.", "Universo exportado: baixado como {0}{1}."},  // 312
    {"Ombrix exported to {0}{1}.", "Universo exportado para {0}{1}."},  // 313
    {"Choose a .ombrix file: it is listed on the right.", "Escolha um arquivo .ombrix: ele aparece à direita."},  // 314
    {"Put .ombrix files in {0}/: they are listed on the right.", "Coloque arquivos .ombrix em {0}/: eles aparecem à direita."},  // 315
    {"{0} has no backup.", "{0} não tem backup."},  // 316
    {"{0} is back.", "{0} voltou."},  // 317
    {"{0} is back as it was.", "{0} voltou a ser como era."},  // 318
    {"{0}: backup restored. Again: an older one.", "{0}: backup restaurado. De novo: um mais antigo."},  // 319
    {"The file is listed on the right: two clicks make it this ombrix.", "O arquivo aparece à direita: dois cliques o tornam este universo."},  // 320
    {"The ombrix has no place to delete.", "O universo não tem nenhum lugar para apagar."},  // 321
    {"Delete the whole ombrix? Click again (Import brings it back).", "Apagar o universo inteiro? Clique de novo (Importar o traz de volta)."},  // 322
    {"The ombrix could not be kept first: nothing was deleted.", "Não foi possível guardar o universo antes: nada foi apagado."},  // 323
    {"Ombrix deleted, kept as {0} (Import brings it back).", "Universo apagado, guardado como {0} (Importar o traz de volta)."},  // 324
    {"Click a place to bring back its backup.", "Clique num lugar para trazer de volta o backup dele."},  // 325
    {"Replace this ombrix with {0}? Click it again.", "Substituir este universo por {0}? Clique nele de novo."},  // 326
    {"{0} is not a ombrix this game can read.", "{0} não é um universo que este jogo consiga ler."},  // 327
    {"{0} place", "{0} lugar"},  // 328
    {"{0} places", "{0} lugares"},  // 329
    {"{0}: {1} imported (Backups brings back the old ones).", "{0}: {1} importado (Backups traz de volta os antigos)."},  // 330
    {"{0}: {1} and {2} (Pause > Record > Import) imported.", "{0}: {1} e {2} (Pausa > Gravar > Importar) importados."},  // 331
    {"{0} demo", "{0} demo"},  // 332
    {"{0} demos", "{0} demos"},  // 333
    {"{0} deleted (Backups brings it back).", "{0} apagado (Backups o traz de volta)."},  // 334
    {" - Player {0}", " - Jogador {0}"},  // 335
    {"(click: name it)", "(clique: dar nome)"},  // 336
    {"New", "Novo"},  // 337
    {"Hub", "Hub"},  // 338
    {"Bonus", "Bônus"},  // 339
    {"Hub {0}", "Hub {0}"},  // 340
    {"Worlds (a click selects one)", "Mundos (um clique escolhe um)"},  // 341
    {"World {0}: its hub and missions", "Mundo {0}: o hub e as missões dele"},  // 342
    {"Your own ombrix, played from the main menu's Ombrix button.", "Seu próprio universo, jogado pelo botão Universo do menu principal."},  // 343
    {"Main hub: world signs 1-14 lead to the worlds.", "Hub principal: as placas de mundo 1-14 levam aos mundos."},  // 344
    {"World hub: mission signs 1-8, a door beside each but the first opens when the one before is won; the golden key ends the world. The return sign leads back.", "Hub do mundo: placas de missão 1-8, cada uma com uma porta ao lado que, exceto a primeira, abre quando a anterior é vencida; a chave dourada termina o mundo. A placa de retorno leva de volta."},  // 345
    {"Faint: not made yet; a click makes it. The bin deletes (two clicks); Backups brings it back.", "Esmaecido: ainda não criado; um clique o cria. A lixeira apaga (dois cliques); Backups o traz de volta."},  // 346
    {"Import a ombrix", "Importar um universo"},  // 347
    {"No .ombrix file to import yet.", "Ainda não há nenhum arquivo .ombrix para importar."},  // 348
    {"Replace? Click again", "Substituir? Clique de novo"},  // 349
    {"Delete? Its bin again", "Eliminar? A lixeira de novo"},  // 350
    {"Delete all? Again", "Eliminar tudo? De novo"},  // 351
    {"Delete ombrix", "Eliminar universo"},  // 352
    {"Save", "Salvar"},  // 353
    {"Undo", "Desfazer"},  // 354
    {"Redo", "Refazer"},  // 355
    {"Select 3D", "Seleção 3D"},  // 356
    {"Remove", "Remover"},  // 357
    {"Turn", "Girar"},  // 358
    {"Variant", "Variante"},  // 359
    {"Pick object", "Escolher objeto"},  // 360
    {"Set end", "Definir fim"},  // 361
    {"Next field", "Próximo campo"},  // 362
    {"Value +", "Valor +"},  // 363
    {"Value -", "Valor -"},  // 364
    {"Delete obj", "Apagar obj."},  // 365
    {"Copy box", "Copiar caixa"},  // 366
    {"Paste", "Colar"},  // 367
    {"Turn copy", "Girar cópia"},  // 368
    {"Mirror", "Espelhar"},  // 369
    {"Box fill", "Preencher caixa"},  // 370
    {"Keep", "Manter"},  // 371
    {"Reset XYZ", "Zerar XYZ"},  // 372
    {"Stop", "Parar"},  // 373
    {"Close tools", "Fechar ferram."},  // 374
    {"Tools", "Ferramentas"},  // 375
    {"Move", "Mover"},  // 376
    {"Up", "Subir"},  // 377
    {"Down", "Descer"},  // 378
    {"Y: fly  A: click", "Y: voar  A: clicar"},  // 379
    {"Y: pointer  A: place  X: remove", "Y: ponteiro  A: pôr  X: remover"},  // 380
    {"PLACE", "PÔR"},  // 381
    {"Not yet implemented.", "Ainda não implementado."},  // 382
    {"{0} start X:{1} Y:{2} Z:{3}", "Início {0} X:{1} Y:{2} Z:{3}"},  // 383
    {"Red selection X:{0} Y:{1} Z:{2}", "Seleção vermelha X:{0} Y:{1} Z:{2}"},  // 384
    {"{0} Mirvo: O turns, DEL removes", "Mirvo {0}: O gira, DEL remove"},  // 385
    {"NOT SAVED: the file on disk is unchanged", "NÃO SALVO: o arquivo no disco não mudou"},  // 386
    {"Selection {0} x {1} x {2}: PLACE fills, remove clears, Cancel clears selection", "Seleção {0} x {1} x {2}: PÔR preenche, remover limpa, Cancelar desfaz a seleção"},  // 387
    {"Click where it goes (its end). ESC or a click on it: it stays.", "Clique onde ele vai (o fim dele). ESC ou um clique nele: ele fica."},  // 388
    {"C again on the other corner: copied. ESC: cancel", "C de novo no outro canto: copiado. ESC: cancelar"},  // 389
    {"F again on the other corner: filled. ESC: cancel", "F de novo no outro canto: preenchido. ESC: cancelar"},  // 390
    {", turned {0}", ", girado {0}"},  // 391
    {", mirrored", ", espelhado"},  // 392
    {"PASTING {0}: a click stamps it at the red preview", "COLANDO {0}: um clique o carimba na prévia vermelha"},  // 393
    {"CTRL+click: keeps what is under its air  Q: turn  X: mirror  P/ESC: stop", "CTRL+clique: mantém o que está sob o ar dele  Q: girar  X: espelhar  P/ESC: parar"},  // 394
    {"Copied {0}. P: paste it", "Copiado {0}. P: colar"},  // 395
    {"LEFT CLICK/PLACE: cyan preview   DEL/MIDDLE: remove red selection", "CLIQUE ESQUERDO/PÔR: prévia ciano   DEL/MEIO: remover a seleção vermelha"},  // 396
    {"Click the block just placed again: its next variant", "Clique de novo no bloco recém-posto: a próxima variante dele"},  // 397
    {"V: next variant of the aimed block   CTRL+click: no cycling", "V: próxima variante do bloco mirado   CTRL+clique: sem ciclo"},  // 398
    {"O: turn the aimed tile, model, object or decor", "O: girar o ladrilho, modelo, objeto ou decoração mirado"},  // 399
    {"Lift or creature: place it, then click where it goes", "Elevador ou criatura: ponha-o e clique onde ele vai"},  // 400
    {"G: pick object/Mirvo start  T: object end  TAB +/-: values  DEL: remove", "G: escolher objeto/início de Mirvo  T: fim do objeto  TAB +/-: valores  DEL: remover"},  // 401
    {"F: box fill  ESC: cancel  U/R: undo/redo  ENTER: save", "F: preencher caixa  ESC: cancelar  U/R: desfazer/refazer  ENTER: salvar"},  // 402
    {"C C: copy a box (two corners)  P: paste it  Q: turn  X: mirror", "C C: copiar uma caixa (dois cantos)  P: colá-la  Q: girar  X: espelhar"},  // 403
    {"M: music  ARROWS: background  RMB: look  WASD: fly  CTRL: up  SHIFT/Z: down", "M: música  SETAS: fundo  BDM: olhar  WASD: voar  CTRL: subir  SHIFT/Z: descer"},  // 404
    {"SPACE/PLACE: place   SHIFT + NUMPAD: extend a 3D selection", "ESPAÇO/PÔR: pôr   SHIFT + TECL. NUM.: ampliar uma seleção 3D"},  // 405
    {"NUMPAD: fixed coordinate  NUMPAD5: aim again  H: hide keys", "TECL. NUM.: coordenada fixa  TECL. NUM. 5: mirar de novo  H: ocultar teclas"},  // 406
    {"H: keys", "H: teclas"},  // 407
    {"Language", "Idioma"},  // 408
};
const std::uint64_t kPortugueseTranslationCount = kTranslationRowCount;

}  // namespace OmbrixDravlin::Game
