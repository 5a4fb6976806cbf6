# Eight workstations need the machine to themselves: one that is starved of time or of the disk while
# it holds the lock looks, to the others, like one that will never let go.
set_tests_properties(faults.Processes.EightAtOnceDrawNoNumberTwice
                     server.faults.Processes.EightAtOnceDrawNoNumberTwice PROPERTIES RUN_SERIAL TRUE)
