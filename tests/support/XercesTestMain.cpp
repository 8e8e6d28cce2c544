#include <gtest/gtest.h>

#include <xercesc/util/PlatformUtils.hpp>

// The libraries under test never initialise Xerces-C themselves: the host does, once per
// process. The test program plays the host.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    xercesc::XMLPlatformUtils::Initialize();
    const int result = RUN_ALL_TESTS();
    xercesc::XMLPlatformUtils::Terminate();
    return result;
}
