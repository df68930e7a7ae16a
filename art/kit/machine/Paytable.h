#pragma once

namespace art {

class Machine;

/// Three pages of 640 x 340: what the symbols pay, the features and the pay lines.
void paintPaytable(const Machine& machine);

}  // namespace art
