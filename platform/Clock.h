#pragma once

// The time of day on this machine's clock in its local time zone: seconds
// since midnight, with their fraction. Front ends on a real clock use it.
double localSecondsSinceMidnight();
