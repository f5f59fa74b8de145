// Preloaded into the sanitizer build's tests that draw on a virtual display.
//
// Mesa's llvmpipe compiles its shaders with LLVM, which registers the unwind
// tables of that code with libgcc (__register_frame). The first unwind after
// such a registration sorts the new tables under libgcc's lock and allocates
// while holding it; AddressSanitizer's slow unwinder, run from that
// allocation, then waits for the same lock in the same thread. Shader code
// never throws and never allocates, so no unwind needs its tables: leaving
// them unregistered keeps llvmpipe usable under the slow unwinder.

extern "C" {

void __register_frame(void *)
{
}

void __deregister_frame(void *)
{
}

}
