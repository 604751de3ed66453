ps_3_0
.ctab Threshold, 2, 0, 1, 0, 3, 1, 1
dcl_texcoord0 v0
dcl_color0 v1
dcl vFace
dcl_cube s2
texld r0, v0, s2
if_gt vFace.x, c0.x
mul r0, r0, v1
else
add r0, r0, -v1
endif
rep i0
add r0, r0, c1
endrep
mov oC0, r0
