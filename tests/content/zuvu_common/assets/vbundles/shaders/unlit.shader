Shader "Zuvu/Unlit"
// A flat colour; the renderer reads the name only.
