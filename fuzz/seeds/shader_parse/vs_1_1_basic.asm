vs_1_1
dcl_position0 v0
dcl_normal0 v3
mov a0.x, c4.x
dp4 oPos.x, v0, c0
dp4 oPos.y, v0, c1
dp4 oPos.z, v0, c2
dp4 oPos.w, v0, c3
mov r0, c[a0.x+5]
dp3 oD0, v3, r0
