# Writes the manual page tessilo(1), gzip-compressed, around the program's own --help text:
#   cmake -DPROGRAM=tessilo -DVERSION=1.0 -DSUMMARY="..." -DOUTPUT=tessilo.1.gz -P manual.cmake
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help COMMAND_ERROR_IS_FATAL ANY)

# roff reads a backslash as an escape and a line that starts with "." or "'" as a request;
# "\-" is a minus sign, which options need to be found by a search and copied.
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
string(SUBSTRING "${SUMMARY}" 0 1 first)
string(SUBSTRING "${SUMMARY}" 1 -1 rest)
string(TOLOWER "${first}" first)
set(summary "${first}${rest}")  # "turn a picture ...", as a manual's NAME line goes

get_filename_component(page ${OUTPUT} NAME_WLE)
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(WRITE ${folder}/${page} "\
.TH TESSILO 1 \"\" \"Tessilo ${VERSION}\" \"User Commands\"
.SH NAME
tessilo \\- ${summary}
.SH DESCRIPTION
Without arguments Tessilo opens its windows; Help, How to Use says how to use them.
With the arguments below it works without a window (and without a display).
.PP
.nf
${help}.fi
")
execute_process(COMMAND gzip -9nc INPUT_FILE ${folder}/${page} OUTPUT_FILE ${OUTPUT}
                COMMAND_ERROR_IS_FATAL ANY)
