// Fixed code tables of putSMT: rows in the order the lists show them.
#include "ui/lists/putSMT.h"

#include "core/base/uFuncoesExtras.h"
#include "ui/lists/ListaCodigos.h"

namespace kelpo::ui {

namespace {

constexpr LinhaCodigo k_putTipoExameClinicoRelatorio[] = {
    {"C", "Clínico"},
    {"A", "Audiométrico"},
    {"L", "Laboratorial"},
};
constexpr LinhaCodigo k_putSubTipoExameClinicoRelatorio[] = {
    {"", ""},
    {"R", "Inicial"},
    {"S", "Sequencial"},
};
constexpr LinhaCodigo k_putResultadoTipoExame[] = {
    {"3", "Estável"},
    {"4", "Agravamento"},
};
constexpr LinhaCodigo k_putResultadoOrigem[] = {
    {"O", "Ocupacional"},
    {"N", "Não-ocupacional"},
};
constexpr LinhaCodigo k_putStatusASO[] = {
    {"P", "Pendente"},
    {"C", "Concluído"},
};
constexpr LinhaCodigo k_putParecerASO[] = {
    {"1", "Apto"},
    {"2", "Inapto"},
};
constexpr LinhaCodigo k_putTrabalhoAlturaASO[] = {
    {"N", "Não aplicável"},
    {"A", "Apto"},
    {"I", "Inapto"},
};
constexpr LinhaCodigo k_putTipoAgenda[] = {
    {"I", "Interna"},
    {"E", "Externa"},
};
constexpr LinhaCodigo k_PutTipoVacina[] = {
    {"OA", "Organismo atenuado (vivo, não patogênico)"},
    {"OI", "Organismo inativado ou morto"},
    {"TC", "Toxoide-composto tóxico inativado (formol)"},
    {"VS", "Vacinas de subunidades (proteínas recombinantes, LPS, VLPs)"},
    {"VC", "Vacinas conjugadas"},
    {"VD", "Vacinas de DNA"},
    {"VR", "Vetores recombinantes (adenovírus, poxvírus)"},
    {"OU", "Outras"},
};
constexpr LinhaCodigo k_PutClassificacaoVacina[] = {
    {"B", "Bacteriana"},
    {"V", "Viral"},
};
constexpr LinhaCodigo k_PutLocalVacinacao[] = {
    {"1", "Própria empresa, por meio de clínica de vacinação licenciada"},
    {"2", "Própria empresa, na Unidade de Serviço de Saúde"},
    {"3", "Rede pública de saúde - SUS"},
    {"4", "Clínica de vacinação particular"},
};
constexpr LinhaCodigo k_PutSituacaoVacinacao[] = {
    {"N", "Não aplicada"},
    {"A", "Aplicada"},
    {"R", "Recusada"},
};
constexpr LinhaCodigo k_PutIntensidade[] = {
    {"B", "Baixa"},
    {"M", "Média"},
    {"A", "Alta"},
    {"I", "Inexistente"},
};
constexpr LinhaCodigo k_putGrauItensidade[] = {
    {"0", "Mínimo"},
    {"1", "Médio"},
    {"2", "Máximo"},
    {"3", "N/A"},
};
constexpr LinhaCodigo k_putGrauRisco[] = {
    {"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"},
};
constexpr LinhaCodigo k_PutAvaliacaoPPRA[] = {
    {"Q", "Qualitativa"},
    {"T", "Quantitativa"},
};
constexpr LinhaCodigo k_putAmbienteTrabalhoPPRA[] = {
    {"NA", "Não se aplica"},    {"NC", "Não comporta"}, {"NE", "Não existente"},
    {"NN", "Não é necessário"}, {"E", "Existente"},     {"S", "Satisfatório"},
};
constexpr LinhaCodigo k_putTiposExposicaoPPRA[] = {
    {"E", "Eventual"},
    {"I", "Intermitente"},
    {"P", "Permanente"},
    {"N", "Nenhum"},
};
constexpr LinhaCodigo k_putUtilizacaoEPC[] = {
    {"0", "Não se aplica"},
    {"1", "Não implementa"},
    {"2", "Implementa"},
};
constexpr LinhaCodigo k_putUtilizacaoEPI[] = {
    {"0", "Não se aplica"},
    {"1", "Não utilizado"},
    {"2", "Utilizado"},
};
constexpr LinhaCodigo k_PutObservacoes[] = {
    {"1", "Concluída"},
    {"2", "Em desenvolvimento"},
    {"3", "A ser concluída"},
};
constexpr LinhaCodigo k_PutPrioridade[] = {
    {"A", "Solução imediata"},
    {"B", "Solução com prazo mínimo de até 04 meses"},
    {"C", "Solução com prazo médio de até 08 meses"},
    {"D", "Solução com prazo longo de até 12 meses"},
};
constexpr LinhaCodigo k_PutTipoAvaliacao[] = {
    {"A", "Avaliação"},
    {"R", "Reconhecimento"},
};
constexpr LinhaCodigo k_putAmbienteTipos[] = {
    {"1", "Estabelecimento do próprio empregador"},
    {"2", "Estabelecimento de terceiros"},
    {"3", "Prestação em terceiros não considerados lotações tipos 03 a 09"},
};
constexpr LinhaCodigo k_putAvaliacaoFator[] = {
    {"1", "Critério quantitativo"},
    {"2", "Critério qualitativo"},
};
constexpr LinhaCodigo k_putUnidadesMedicao[] = {
    {"1", "dose diária de ruído"},
    {"2", "decibel linear (dB (linear))"},
    {"3", "decibel (C) (dB(C))"},
    {"4", "decibel (A) (dB(A))"},
    {"5", "metro por segundo ao quadrado (m/s2)"},
    {"6", "metro por segundo elevado a 1,75 (m/s1,75)"},
    {"7", "parte de vapor ou gás por milhão de partes de ar contaminado (ppm)"},
    {"8", "miligrama por metro cúbico de ar (mg/m3)"},
    {"9", "fibra por centímetro cúbico (f/cm3)"},
    {"10", "grau Celsius (ºC)"},
    {"11", "metro por segundo (m/s)"},
    {"12", "porcentual"},
    {"13", "lux (lx)"},
    {"14", "unidade formadora de colônias por metro cúbico (ufc/m3)"},
    {"15", "dose diária"},
    {"16", "dose mensal"},
    {"17", "dose trimestral"},
    {"18", "dose anual"},
    {"19", "watt por metro quadrado (W/m2)"},
    {"20", "ampère por metro (A/m)"},
    {"21", "militesla (mT)"},
    {"22", "microtesla (µT)"},
    {"23", "miliampère (mA)"},
    {"24", "quilovolt por metro (kV/m)"},
    {"25", "volt por metro (V/m)"},
    {"26", "joule por metro quadrado (J/m2)"},
    {"27", "milijoule por centímetro quadrado (mJ/cm2)"},
    {"28", "milisievert (mSv)"},
    {"29", "milhão de partículas por decímetro cúbico (mppdc)"},
    {"30", "umidade relativa do ar (UR (%))"},
};
constexpr LinhaCodigo k_putCodSefip[] = {
    {"O1", "O1"}, {"O2", "O2"}, {"O3", "O3"}, {"P1", "P1"}, {"P2", "P2"}, {"P3", "P3"},
    {"Q1", "Q1"}, {"Q2", "Q2"}, {"Q3", "Q3"}, {"Q4", "Q4"}, {"Q5", "Q5"}, {"Q6", "Q6"},
};
constexpr LinhaCodigo k_putBRPDH_PPP[] = {
    {"BR", "Benficiário reabilitado"},
    {"PDH", "Portador de Deficiência Habilitado"},
    {"NA", "Não Aplicável"},
};
constexpr LinhaCodigo k_putTipoCAT[] = {
    {"1", "Inicial"},
    {"2", "Reabertura"},
    {"3", "Comunicado de óbito"},
};
constexpr LinhaCodigo k_putEmitentesCAT[] = {
    {"1", "Empregador"},
    {"2", "Cooperativa"},
    {"3", "Sindicato de trabalhadores avulsos não portuários"},
    {"4", "Órgão Gestor de Mão de Obra"},
    {"5", "Empregado"},
    {"6", "Dependente do empregado"},
    {"7", "Entidade Sindical competente"},
    {"8", "Médico assistente"},
    {"9", "Autoridade Pública"},
};
constexpr LinhaCodigo k_putIniciativaCAT[] = {
    {"1", "Iniciativa do empregador"},
    {"2", "Ordem judicial"},
    {"3", "Determinação de órgão fiscalizador"},
};
constexpr LinhaCodigo k_putFiliacaoPrevidencia[] = {
    {"1", "Empregado"},
    {"2", "Trabalhador Avulso"},
    {"7", "Segurado Especial"},
    {"8", "Médico residente (Lei nº 8.138/90)"},
};
constexpr LinhaCodigo k_putTiposAcidentes[] = {
    {"1", "Típica"},
    {"2", "Doença"},
    {"3", "Trajeto para o local de trabalho ou entre o local de trabalho e residência"},
};
constexpr LinhaCodigo k_putTiposLocalAcidente[] = {
    {"1", "Estabelecimento do empregador no Brasil"},
    {"2", "Estabelecimento do empregador no Exterior"},
    {"3", "Estabelecimento de terceiros onde o empregador presta serviços"},
    {"4", "Via pública"},
    {"5", "Área rural"},
    {"6", "Embarcação"},
    {"9", "Outros"},
};
constexpr LinhaCodigo k_putLateralidades[] = {
    {"0", "Não aplicável"},
    {"1", "Esquerda"},
    {"2", "Direita"},
    {"3", "Ambas"},
};
constexpr LinhaCodigo k_putTipoInscricaoFabricante[] = {
    {"1", "CNPJ"},
    {"2", "CPF"},
    {"3", "CEI"},
    {"4", "OUTRO"},
};
constexpr LinhaCodigo k_putSituacoes[] = {
    {"A", "Ativo"},
    {"I", "Inativo"},
};
constexpr LinhaCodigo k_putTipoMembro[] = {
    {"P", "Presidente"},
    {"V", "Vice-presidente"},
    {"S", "Secretário"},
    {"T", "Subcomissão de eventos"},
    {"C", "Subcomissão de comunicação"},
    {"A", "Subcomissão de acidentes e incidentes"},
    {"E", "Subcomissão de eleições"},
    {"R", "Subcomissão de mapas de riscos"},
    {"I", "Subcomissão de SIPAT"},
    {"M", "Subcomissão de PPRA/PCMSO"},
    {"D", "Subcomissão de saúde"},
    {"O", "Membro"},
};
constexpr LinhaCodigo k_putOrigem[] = {
    {"E", "Empregado"},
    {"C", "Contratante/Empregador"},
};
constexpr LinhaCodigo k_putPosicao[] = {
    {"T", "Titular"},
    {"S", "Suplente"},
};

}  // namespace

void putTipoExameClinicoRelatorio(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoExameClinicoRelatorio, FormaTexto::Nome);
}
void putSubTipoExameClinicoRelatorio(rtl::TStringList& items) {
  adicionarLinhas(items, k_putSubTipoExameClinicoRelatorio, FormaTexto::Nome);
}
void putResultadoTipoExame(rtl::TStringList& items) {
  adicionarLinhas(items, k_putResultadoTipoExame, FormaTexto::Nome);
}
void putResultadoOrigem(rtl::TStringList& items) {
  adicionarLinhas(items, k_putResultadoOrigem, FormaTexto::Nome);
}
void putStatusASO(rtl::TStringList& items) {
  adicionarLinhas(items, k_putStatusASO, FormaTexto::Nome);
}
void putParecerASO(rtl::TStringList& items) {
  adicionarLinhas(items, k_putParecerASO, FormaTexto::Nome);
}
void putTrabalhoAlturaASO(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTrabalhoAlturaASO, FormaTexto::Nome);
}
void putTipoAgenda(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoAgenda, FormaTexto::Nome);
}
void PutTipoVacina(rtl::TStringList& items) {
  adicionarLinhas(items, k_PutTipoVacina, FormaTexto::Nome);
}
void PutClassificacaoVacina(rtl::TStringList& items) {
  adicionarLinhas(items, k_PutClassificacaoVacina, FormaTexto::Nome);
}
void PutLocalVacinacao(rtl::TStringList& items) {
  adicionarLinhas(items, k_PutLocalVacinacao, FormaTexto::Nome);
}
void PutSituacaoVacinacao(rtl::TStringList& items) {
  adicionarLinhas(items, k_PutSituacaoVacinacao, FormaTexto::Nome);
}
void PutIntensidade(rtl::TStringList& items) {
  adicionarLinhas(items, k_PutIntensidade, FormaTexto::Nome);
}
void putGrauItensidade(rtl::TStringList& items) {
  adicionarLinhas(items, k_putGrauItensidade, FormaTexto::Nome);
}
void putGrauRisco(rtl::TStringList& items) {
  adicionarLinhas(items, k_putGrauRisco, FormaTexto::Nome);
}
void PutAvaliacaoPPRA(rtl::TStringList& items) {
  adicionarLinhas(items, k_PutAvaliacaoPPRA, FormaTexto::Nome);
}
void putAmbienteTrabalhoPPRA(rtl::TStringList& items) {
  adicionarLinhas(items, k_putAmbienteTrabalhoPPRA, FormaTexto::Nome);
}
void putTiposExposicaoPPRA(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTiposExposicaoPPRA, FormaTexto::Nome);
}
void putUtilizacaoEPC(rtl::TStringList& items) {
  adicionarLinhas(items, k_putUtilizacaoEPC, FormaTexto::Nome);
}
void putUtilizacaoEPI(rtl::TStringList& items) {
  adicionarLinhas(items, k_putUtilizacaoEPI, FormaTexto::Nome);
}
void PutObservacoes(rtl::TStringList& items) {
  adicionarLinhas(items, k_PutObservacoes, FormaTexto::Nome);
}
void PutPrioridade(rtl::TStringList& items) {
  adicionarLinhas(items, k_PutPrioridade, FormaTexto::Nome);
}
void PutTipoAvaliacao(rtl::TStringList& items) {
  adicionarLinhas(items, k_PutTipoAvaliacao, FormaTexto::Nome);
}
void putAmbienteTipos(rtl::TStringList& items) {
  adicionarLinhas(items, k_putAmbienteTipos, FormaTexto::Nome);
}
void putAvaliacaoFator(rtl::TStringList& items) {
  adicionarLinhas(items, k_putAvaliacaoFator, FormaTexto::Nome);
}
void putUnidadesMedicao(rtl::TStringList& items) {
  adicionarLinhas(items, k_putUnidadesMedicao, FormaTexto::Nome);
}
void putCodSefip(rtl::TStringList& items) {
  adicionarLinhas(items, k_putCodSefip, FormaTexto::Nome);
}
void putBRPDH_PPP(rtl::TStringList& items) {
  adicionarLinhas(items, k_putBRPDH_PPP, FormaTexto::CodigoNome);
}
void putTipoCAT(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoCAT, FormaTexto::Nome);
}
void putEmitentesCAT(rtl::TStringList& items) {
  adicionarLinhas(items, k_putEmitentesCAT, FormaTexto::Nome);
}
void putIniciativaCAT(rtl::TStringList& items) {
  adicionarLinhas(items, k_putIniciativaCAT, FormaTexto::Nome);
}
void putFiliacaoPrevidencia(rtl::TStringList& items) {
  adicionarLinhas(items, k_putFiliacaoPrevidencia, FormaTexto::Nome);
}
void putTiposAcidentes(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTiposAcidentes, FormaTexto::Nome);
}
void putTiposLocalAcidente(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTiposLocalAcidente, FormaTexto::Nome);
}
void putLateralidades(rtl::TStringList& items) {
  adicionarLinhas(items, k_putLateralidades, FormaTexto::Nome);
}
void putTipoInscricaoFabricante(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoInscricaoFabricante, FormaTexto::Nome);
}
void putSituacoes(rtl::TStringList& items) {
  adicionarLinhas(items, k_putSituacoes, FormaTexto::Nome);
}
void putTipoMembro(rtl::TStringList& items) {
  if (items.Count() > 0) return;
  adicionarLinhas(items, k_putTipoMembro, FormaTexto::Nome);
}
void putOrigem(rtl::TStringList& items) {
  if (items.Count() > 0) return;
  adicionarLinhas(items, k_putOrigem, FormaTexto::Nome);
}
void putPosicao(rtl::TStringList& items) {
  if (items.Count() > 0) return;
  adicionarLinhas(items, k_putPosicao, FormaTexto::Nome);
}

}  // namespace kelpo::ui
