#pragma once

#include "degree/DegreeList.h"
#include "pools/PoolState.h"

// The part of the program state the degree commands work on: the degree window's record
// beside the pools (the record names the pools of earlier years, and the pool in use is
// one of its semesters). The record's own reader and writer are private to it.
struct DegreeState : PoolState
{
    DegreeList degree;

    // The degree window's file into its list and its settings; the default settings when
    // there is no file. A file whose lines hold no settings (ListIndexError,
    // ConversionError) counts as one that could not be read and throws.
    DegreeSettings readDegree();
    // The settings as the degree window's file, whole; FileNotReadError for a file that
    // could not be read.
    void writeDegree(const DegreeSettings &settings);
};
