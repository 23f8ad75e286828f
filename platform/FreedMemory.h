#pragma once
// Keeps freed memory in the process for the next run of the same work.
//
// A check, a script or a document over a large model allocates and frees the same megabytes
// every time. By default glibc gives the top of its heap back to the system as soon as more
// than 128 KiB lie free there, and serves each block from 128 KiB up from a mapping of its own
// that is unmapped on free, so every run faults all of its pages in again. Call once, first
// thing in main.
void KeepFreedMemory();
