# The input method answers each key a moment later, over its message bus: on a machine starved of
# time the keys of the test would overtake its answers.
set_tests_properties(system.ThroughPinyin.ASubDetailIsKeyedInChineseAndAClickOnSaveEndsTheComposition
                     system.ThroughPinyin.AClickInTheMiddleOfACompositionKeepsTheRawPinyinOutOfTheNote
                     PROPERTIES RUN_SERIAL TRUE)
