// The program entry: a 1024 x 768 window, one testApp handed to the kit.
#include "ofMain.h"
#include "testApp.h"

int main(int /*argc*/, char** /*argv*/) {
    openWindow(1024, 768, 0);
    // The kit owns the object from here and deletes it at exit.
    runApp(new testApp);
    return 0;
}
