// Steps the driver takes whose tables are declared elsewhere and not yet
// here: each is a named empty step, so the order of the structure stays whole.
#include "core/esocial_staging/EstruturaESocial.h"

namespace kelpo::core::esocial {

// The version-control tables, the layouts before 2.5.00, the events declared
// with them and the eSocial triggers.
void TEstrutura_eSocial::MontarEstruturaControleVersao() {}
void TEstrutura_eSocial::MontarEstrutura_S1000_0_V_2_4_01() {}
void TEstrutura_eSocial::MontarEstrutura_S1005_0_V_2_4_01() {}
void TEstrutura_eSocial::MontarEstrutura_S1010_0_V_2_4_01() {}
void TEstrutura_eSocial::MontarEstrutura_S1020_0_V_2_4_01() {}
void TEstrutura_eSocial::MontarEstrutura_S1070_0_V_2_4_01() {}
void TEstrutura_eSocial::MontarEstrutura_S1080_0_V_2_4_01() {}
void TEstrutura_eSocial::MontarEstrutura_S1200_0_V_2_4_01() {}
void TEstrutura_eSocial::MontarEstrutura_S1210_0_V_2_4_01() {}
void TEstrutura_eSocial::MontarEstrutura_S1260_0_V_2_4_01() {}
void TEstrutura_eSocial::MontarEstrutura_S1270_0_V_2_4_01() {}
void TEstrutura_eSocial::MontarEstrutura_S1280_0_V_2_4_01() {}
void TEstrutura_eSocial::MontarEstrutura_S1298_0_V_2_4_01() {}
void TEstrutura_eSocial::MontarEstrutura_S1299_0_V_2_4_01() {}
void TEstrutura_eSocial::MontarEstrutura_S2200_0_V_2_4_01() {}
void TEstrutura_eSocial::MontarEstrutura_S2205_0_V_2_4_01() {}
void TEstrutura_eSocial::MontarEstrutura_S2206_0_V_2_4_01() {}
void TEstrutura_eSocial::MontarEstrutura_S2230_0_V_2_4_01() {}
void TEstrutura_eSocial::MontarEstrutura_S2250_0_V_2_4_01() {}
void TEstrutura_eSocial::MontarEstrutura_S2298_0_V_2_4_01() {}
void TEstrutura_eSocial::MontarEstrutura_S2299_0_V_2_4_01() {}
void TEstrutura_eSocial::MontarEstrutura_S2300_0_V_2_4_01() {}
void TEstrutura_eSocial::MontarEstrutura_S2306_0_V_2_4_01() {}
void TEstrutura_eSocial::MontarEstrutura_S2399_0_V_2_4_01() {}
void TEstrutura_eSocial::MontarEstrutura_S3000_0_V_2_4_01() {}
void TEstrutura_eSocial::MontarEstrutura_S1000_0_V_2_4_02() {}
void TEstrutura_eSocial::MontarEstrutura_S1005_0_V_2_4_02() {}
void TEstrutura_eSocial::MontarEstrutura_S1010_0_V_2_4_02() {}
void TEstrutura_eSocial::MontarEstrutura_S1020_0_V_2_4_02() {}
void TEstrutura_eSocial::MontarEstrutura_S1070_0_V_2_4_02() {}
void TEstrutura_eSocial::MontarEstrutura_S1080_0_V_2_4_02() {}
void TEstrutura_eSocial::MontarEstrutura_S1200_0_V_2_4_02() {}
void TEstrutura_eSocial::MontarEstrutura_S1210_0_V_2_4_02() {}
void TEstrutura_eSocial::MontarEstrutura_S1260_0_V_2_4_02() {}
void TEstrutura_eSocial::MontarEstrutura_S1270_0_V_2_4_02() {}
void TEstrutura_eSocial::MontarEstrutura_S1280_0_V_2_4_02() {}
void TEstrutura_eSocial::MontarEstrutura_S1298_0_V_2_4_02() {}
void TEstrutura_eSocial::MontarEstrutura_S1299_0_V_2_4_02() {}
void TEstrutura_eSocial::MontarEstrutura_S2200_0_V_2_4_02() {}
void TEstrutura_eSocial::MontarEstrutura_S2205_0_V_2_4_02() {}
void TEstrutura_eSocial::MontarEstrutura_S2206_0_V_2_4_02() {}
void TEstrutura_eSocial::MontarEstrutura_S2230_0_V_2_4_02() {}
void TEstrutura_eSocial::MontarEstrutura_S2250_0_V_2_4_02() {}
void TEstrutura_eSocial::MontarEstrutura_S2298_0_V_2_4_02() {}
void TEstrutura_eSocial::MontarEstrutura_S2299_0_V_2_4_02() {}
void TEstrutura_eSocial::MontarEstrutura_S2300_0_V_2_4_02() {}
void TEstrutura_eSocial::MontarEstrutura_S2306_0_V_2_4_02() {}
void TEstrutura_eSocial::MontarEstrutura_S2399_0_V_2_4_02() {}
void TEstrutura_eSocial::MontarEstrutura_S3000_0_V_2_4_02() {}
void TEstrutura_eSocial::MontarEstrutura_S1202_0_V_S_1_0_00() {}
void TEstrutura_eSocial::MontarEstrutura_S1207_0_V_S_1_0_00() {}
void TEstrutura_eSocial::MontarEstrutura_S2400_0_V_S_1_0_00() {}
void TEstrutura_eSocial::MontarEstrutura_S2405_0_V_S_1_0_00() {}
void TEstrutura_eSocial::MontarEstrutura_S2410_0_V_S_1_0_00() {}
void TEstrutura_eSocial::MontarEstrutura_S2416_0_V_S_1_0_00() {}
void TEstrutura_eSocial::MontarEstrutura_S2418_0_V_S_1_0_00() {}
void TEstrutura_eSocial::MontarEstrutura_S2420_0_V_S_1_0_00() {}
void TEstrutura_eSocial::MontarEstrutura_S1202_0_V_S_1_1_00() {}
void TEstrutura_eSocial::MontarEstrutura_S1207_0_V_S_1_1_00() {}
void TEstrutura_eSocial::MontarEstrutura_S1202_0_V_S_1_2_00() {}
void TEstrutura_eSocial::MontarEstrutura_S1207_0_V_S_1_2_00() {}
void TEstrutura_eSocial::MontarEstrutura_S1202_0_V_S_1_3_00() {}
void TEstrutura_eSocial::MontarEstrutura_S1207_0_V_S_1_3_00() {}
void TEstrutura_eSocial::CriarTriggersESocial() {}

}  // namespace kelpo::core::esocial
