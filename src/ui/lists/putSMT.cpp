// The health and safety lists of putSMT that filter a shared table or take
// arguments.
#include "ui/lists/putSMT.h"

#include "ui/lists/ListaCodigos.h"

#include <QStringList>

namespace kelpo::ui {

namespace {

constexpr LinhaCodigo kSituacoes[] = {{"0", "Admissional"},         {"1", "Periódico"},
                                      {"2", "Retorno ao trabalho"}, {"3", "Mudança de riscos ocupacionais"},
                                      {"4", "Monitoração pontual"}, {"9", "Demissional"}};
constexpr LinhaCodigo kResultadoExame[] = {
    {"1", "Normal"}, {"2", "Alterado"}, {"3", "Estável"}, {"4", "Agravamento"}};
constexpr LinhaCodigo kTipoInscricao[] = {
    {"1", "CNPJ"}, {"2", "CPF"}, {"3", "CAEPF"}, {"4", "CNO"}, {"5", "CGC"}};
constexpr LinhaCodigo kOrgaoClasseProfissional[] = {
    {"1", "Conselho Regional de Medicina (CRM)"},
    {"2", "Conselho Regional de Odontologia (CRO)"},
    {"3", "Registro do Ministério da Saúde (RMS)"},
    {"4", "Conselho Regional de Engenharia e Agronomia (CREA)"},
    {"5", " Conselho Regional de Psicologia (CRP)"},
    {"9", "Outros"}};
constexpr LinhaCodigo kTiposRiscos[] = {{"A", "Ausência de fator de risco"},
                                        {"Q", "Químico"},
                                        {"F", "Físico"},
                                        {"B", "Biológico"},
                                        {"E", "Ergonômico"},
                                        {"M", "Mecânico"},
                                        {"P", "Perigosos"},
                                        {"R", "Associação de fatores de risco"},
                                        {"O", "Outros fatores de risco"}};
constexpr LinhaCodigo kTiposAtividades[] = {
    {"01", "Com exposição a riscos biológicos"},
    {"02", "Com exposição a riscos químicos"},
    {"03", "Perigosas com explosivos"},
    {"04", "Perigosas com inflamáveis"},
    {"05", "Perigosas com radiações ionizantes ou substâncias radioativas"},
    {"06", "Com exposição a roubos/outras espécies de violência física (segurança pessoal ou patrimonial)"},
    {"07", "Perigosas com energia elétrica"},
    {"08", "Perigosas em motocicletas"},
    {"09", "Especiais por exposição a agentes físicos"},
    {"10", "Outras atividades"},
    {"11", "Especiais por associação de agentes"},
    {"99", "Ausência de correspondência"}};

std::function<bool(const QString&)> entre(QStringList codigos) {
  return
      [codigos = std::move(codigos)](const QString& c) { return codigos.contains(c, Qt::CaseInsensitive); };
}

void inscricoesDeLocal(rtl::TStringList& items) {
  adicionarBranco(items);
  adicionarLinhas(items, kTipoInscricao, FormaTexto::Nome, entre({"1", "3", "4"}));
}

}  // namespace

void putSituacoesSmt(rtl::TStringList& items, bool Candidato) {
  adicionarLinhas(items, kSituacoes, FormaTexto::Nome,
                  [Candidato](const QString& c) { return !Candidato || QStringLiteral("014").contains(c); });
}
void putSituacoesSmt(rtl::TStringList& items) {
  putSituacoesSmt(items, false);
}

void putResultadoExame(rtl::TStringList& items) {
  adicionarBranco(items);
  adicionarLinhas(items, kResultadoExame, FormaTexto::Nome, entre({"1", "2"}));
}
void putResultadoCompleto(rtl::TStringList& items) {
  adicionarBranco(items);
  adicionarLinhas(items, kResultadoExame, FormaTexto::Nome);
}

void PutTiposConselhoMedicos(rtl::TStringList& items, bool onlyCat) {
  QStringList permitidos{"1", "2", "3"};
  if (!onlyCat) permitidos << "5";
  adicionarLinhas(items, kOrgaoClasseProfissional, FormaTexto::CodigoNome,
                  [&](const QString& c) { return permitidos.contains(c); });
}
void PutTiposConselhoMedicos(rtl::TStringList& items) {
  PutTiposConselhoMedicos(items, false);
}

void putTiposRiscos(rtl::TStringList& items, bool branco) {
  if (branco) adicionarTodos(items);
  adicionarLinhas(items, kTiposRiscos, FormaTexto::Nome);
}
void putTiposRiscos(rtl::TStringList& items) {
  putTiposRiscos(items, false);
}

void putTiposAtividades(rtl::TStringList& items, bool branco) {
  if (branco) adicionarTodos(items);
  adicionarLinhas(items, kTiposAtividades, FormaTexto::Nome);
}

void putAmbienteTiposInscricoes(rtl::TStringList& items) {
  inscricoesDeLocal(items);
}
void putInscricaoLocalAcidenteCAT(rtl::TStringList& items) {
  inscricoesDeLocal(items);
}

}  // namespace kelpo::ui
