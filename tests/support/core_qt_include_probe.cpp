// Built only by the test that checks the core's isolation: with the core's
// include paths and no Qt, this include must not be found.
#include <QString>
