# The conversions' sources, shared by their library and by the fuzzer, which compiles them
# with its own instrumentation.
set(RGB_COLOR_SOURCES
  ascii_digits.h
  color_value.h
  dec_value.cpp
  dec_value.h
  hex_channels.cpp
  hex_channels.h
  hex_pair.cpp
  hex_pair.h
  integer_text.cpp
  integer_text.h
  leading_value.cpp
  leading_value.h
  rounding.cpp
  rounding.h
  strict_value.cpp
  strict_value.h
  summary_caption.cpp
  summary_caption.h)
