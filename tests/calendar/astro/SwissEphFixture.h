#pragma once
// Test fixture for comparisons with the Swiss Ephemeris: points it at the
// installed ephemeris files and restores its Delta T and files afterwards.
#include <gtest/gtest.h>
#include <swephexp.h>

class SwissEphFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static char path[] = "/usr/share/libswe/ephe";
        swe_set_ephe_path(path);
    }
    static void TearDownTestSuite()
    {
        swe_set_delta_t_userdef(SE_DELTAT_AUTOMATIC);
        swe_close();
    }
};
