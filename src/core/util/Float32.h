#pragma once
// Single-precision steps for the rules whose results the design fixes in 32-bit floats. Each step is
// rounded to float on its own, so no compiler may fuse a multiply and an add into one wider step
// (which changes truncated results on processors with fused multiply-add).
namespace game::Float32 {

inline float Mul(float a, float b) {
    volatile float product = a * b;
    return product;
}

inline float Add(float a, float b) {
    volatile float sum = a + b;
    return sum;
}

inline float Sub(float a, float b) {
    volatile float difference = a - b;
    return difference;
}

} // namespace game::Float32
