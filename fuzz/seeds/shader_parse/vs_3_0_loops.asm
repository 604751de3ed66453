vs_3_0
.ctab Bones, 2, 10, 8, 2, 3, 4, 4
.ctab Enabled, 0, 0, 1, 0, 1, 1, 1
dcl_position0 v0
dcl_blendindices0 v1
dcl_position0 o0
dcl_texcoord0 o1.xy
dcl_texcoord1 o1.zw
defi i0, 4, 0, 1, 0
defb b1, true
mov r0, c0
loop aL, i0
add r0, r0, c10[aL]
endloop
if b0
call l1
endif
setp_gt p0, r0.x, c1.x
(p0.x) mov r0.y, c2.x
mov o0, r0
mov o1, v0
ret
label l1
mul r0, r0, c3
ret
