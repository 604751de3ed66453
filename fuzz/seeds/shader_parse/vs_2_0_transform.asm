vs_2_0
.ctab WorldViewProj, 2, 0, 4, 2, 3, 4, 4
.ctab Tint, 2, 4, 1, 1, 3, 1, 4
dcl_position0 v0
dcl_texcoord0 v1
def c8, 1, 0.5, 0, 1
m4x4 r0, v0, c0
mad r1, v1, c8.y, c4
mova a0.x, c8.z
mov oPos, r0
mov oT0, r1
mov oD0, c0[a0.x]
