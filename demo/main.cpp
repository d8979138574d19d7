#include <iostream>

#include "demo/MovingObjects.h"

int main(int argc, char** argv) { return zevo::demo::RunMovingObjects(argc, argv, std::cout, std::cerr); }
