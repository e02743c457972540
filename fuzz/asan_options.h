// The address sanitizer's settings for a fuzz target whose runs allocate afresh: each reads a
// pack into new buffers, or renders a glyph picture for every character drawn. With the default
// 256 MB quarantine a pack target grows to about 450 MB, near the memory limit fuzzing runs
// with, and every glyph lands on fresh pages, whose faults take a good part of a run. One
// definition a target: each includes this header once.
#pragma once

extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16";
}
