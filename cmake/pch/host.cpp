// The precompiled headers are built once, by the targets of cmake/pch.cmake
// that compile this empty file; every other target reuses one of them.
