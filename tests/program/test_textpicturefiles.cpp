#include "program/textpicturefiles.h"

#include <gtest/gtest.h>

namespace {

TEST(TextPictureFiles, TenModelsInTableOrder)
{
    EXPECT_EQ(renderedModelCodes().join(','), "LD0,LD1,GB0,GB1,HD1,HD2,HD3,HD4,CF0,FP0");
}

TEST(TextPictureFiles, ModelPictureBesideTheItemPicture)
{
    EXPECT_EQ(modelPictureFile("/home/cross/Texte.0_3.bmp", "HD2"), "/home/cross/Texte.0_3_HD2.bmp");
    // The last four characters go whatever they are, as the tables expect.
    EXPECT_EQ(modelPictureFile("/home/cross/Texte.0_3", "LD0"), "/home/cross/Texte_LD0.bmp");
    EXPECT_EQ(modelPictureFile("", "FP0"), "_FP0.bmp");
}

} // namespace
