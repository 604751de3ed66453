ps_2_0
.ctab Diffuse, 3, 0, 1, 4, 12, 1, 1
.ctab Color, 2, 0, 1, 1, 3, 1, 4
dcl t0
dcl v0
dcl_2d s0
def c1, 0.5, 0.5, 0.5, 1
texld r0, t0, s0
mul r0, r0, v0
mad r0, r0, c0, c1
texkill t0
mov oC0, r0
