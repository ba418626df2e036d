// room_schedule: the schedule of a building's rooms and their heating
// devices, each sized in the window of its family's calculator.
#include "run_schedule.h"

int main(int argc, char **argv) {
    return schedule_gui::run_schedule(argc, argv);
}
