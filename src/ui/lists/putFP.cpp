// The payroll lists of putFP that take arguments or build on another list.
#include "ui/lists/putFP.h"

#include "core/base/uFuncoesExtras.h"
#include "core/util/WrapperClasses.h"
#include "ui/lists/ListaCodigos.h"
#include "ui/lists/putGeral.h"

#include <memory>

namespace kelpo::ui {

namespace {

constexpr LinhaCodigo kCalculosPorTipo[] = {{"adt", "Adiantamento de salário"},
                                            {"fol", "Folha mensal"},
                                            {"qui", "Folha quinzenal"},
                                            {"sem", "Folha semanal"}};
constexpr LinhaCodigo kCalculosSempre[] = {{"cfo", "Folha complementar"},
                                           {"a13", "Adiantamento de 13º salário"},
                                           {"f13", "13º salário"},
                                           {"c13", "Complemento de 13° salário"}};
constexpr LinhaCodigo kPesquisaSalarioVariavel[] = {{"1", "Nos últimos meses (padrão 12)"},
                                                    {"3", "Valor informado nos lançamentos fixos"},
                                                    {"4", "Último valor recebido"},
                                                    {"5", "Fórmula"},
                                                    {"6", "Gratificações por função / média meses"}};
constexpr LinhaCodigo kTipoContaCEF[] = {{"", "Nenhuma"},   {"1", "Corrente"},   {"2", "Salário"},
                                         {"3", "Poupança"}, {"4", "Eletrônica"}, {"5", "Poupança 1288"}};
constexpr LinhaCodigo kSefipCodigoRecolhimento[] = {
    {"115", "Recolhimento ao FGTS e informação à Previdência Social"},
    {"130", "Recolh. ao FGTS e info. à Prev. Social relativo ao trabalhador avulso portuário"},
    {"135", "Rec./Decl. ao FGTS e info. a Prev. Social relativo ao trab. avulso não portuário"},
    {"145", "Recolhimento ao FGTS de diferenças apuradas pela CAIXA"},
    {"150", "Recolh. ao FGTS e info. à Previdência Social de prestador serviços/mão-de-obra"},
    {"155", "Recolh. ao FGTS e info. à Previdência Social de obra de construção civil"},
    {"211", "Declaração para à Previdência Social de Cooperativa de Trabalho"},
    {"307", "Recolhimento de parcelamento do FGTS"},
    {"317", "Recolhimento de parcelamento do FGTS de empresa com tomador de serviço"},
    {"327", "Recolhimento de parcelamento do FGTS (resolução CCFGTS 466/04)"},
    {"337", "Recolhimento de parcelamento do FGTS com tomador (resolução CCFGTS 466/04)"},
    {"345", "Recolh. ao FGTS de diferenças apuradas pela CAIXA de parcelamento CCFGTS 466/04"},
    {"418", "Recolhimento recursal para o FGTS"},
    {"604",
     "Recolhimento ao FGTS de entidades com fins filantrópicos – Decreto-Lei n° 194, de 24/02/1967 "
     "(competências "
     "anteriores a 10/1989)"},
    {"608", "Recolh. ao FGTS e info. à Pre.Social relativo a dirigente sindical"},
    {"640", "Recolh. ao FGTS para empregado nao optante (comp. ant. a OUT/1988)"},
    {"650", "Recolh. ao FGTS e info. à Pre.Social relativo a dissídio coletivo, reclam. traba."},
    {"660", "Recolh. exclusivo ao FGTS referente a dissídio coletivo, reclam. trab."}};
constexpr LinhaCodigo kTiposAdmissao[] = {{"1", "Primeiro emprego"},
                                          {"2", "Reemprego"},
                                          {"3", "Transferência com ônus"},
                                          {"4", "Transferência sem ônus"},
                                          {"5", "Outros (incorporação, fusão/cisão)"},
                                          {"6", "Recondução"},
                                          {"7", "Reversão"},
                                          {"8", "Requisição"},
                                          {"9", "Exercício provisório"},
                                          {"10", "Readaptação"},
                                          {"11", "Redistribuição"},
                                          {"12", "Exercício descentralizado"},
                                          {"13", "Remoção"}};
constexpr LinhaCodigo kOrigemIntegracaoFinanceira[] = {{"   ", "Todas"},
                                                       {"fol", "Folha"},
                                                       {"fer", "Férias"},
                                                       {"res", "Rescisão normal"},
                                                       {"rec", "Rescisão complementar"},
                                                       {"rnc", "Rescisão normal e complementar"},
                                                       {"tce", "Término do contrato de estágio"},
                                                       {"rpa", "Prestação de serviço"},
                                                       {"cse", "Guia - Contrib. sindical empregado"},
                                                       {"csp", "Guia - Contrib. sindical patronal"},
                                                       {"drf", "Guia - DARF"},
                                                       {"gdp", "Guia - DARF PIS"},
                                                       {"gdr", "Guia - DARF sobre receita bruta"},
                                                       {"gps", "Guia - GPS"},
                                                       {"grf", "GRRF"}};
constexpr LinhaCodigo kRotinasIntegracaoFinanceira[] = {
    {"", "Todas"},
    {"lote", "Lote"},
    {"ferias", "Férias"},
    {"ferias_coletivas", "Férias coletivas"},
    {"rescisao", "Rescisão"},
    {"rescisao_complementar", "Rescisão complementar"},
    {"termino_contrato", "Término de contrato"},
    {"darf", "DARF - IRRF"},
    {"darf_pis", "DARF - PIS"},
    {"darf_rec", "DARF - Receita bruta"},
    {"gps", "GPS"},
    {"servico", "Prestação de serviço (RPA)"},
    {"contrib_sindical_empregado", "Contribuição sindical - Empregado"},
    {"contrib_sindical_patronal", "Contribuição sindical - Patronal"},
    {"grrf", "GRRF"}};

struct Prioridade {
  const char* processo;
  int prioridade;
};
constexpr Prioridade kPrioridadesCalculo[] = {{"adt", 1}, {"a13", 2}, {"sem", 3}, {"qui", 4},
                                              {"f13", 5}, {"fol", 6}, {"cfo", 7}, {"c13", 8}};

void pesquisaComPrimeira(rtl::TStringList& items, const char* nome, bool eventoGrat) {
  adicionarItem(items, QString::fromUtf8(nome), QStringLiteral("2"), QString::fromUtf8(nome));
  putPesquisaSalarioVariavel(items, eventoGrat);
}

}  // namespace

void putCalculosEspecificos(rtl::TStringList& items, const QString& tipoFolha, bool lLimparOpcoes) {
  if (lLimparOpcoes) core::freeListItems(items);
  const bool todos = tipoFolha.isEmpty();
  const bool aceitos[] = {todos || tipoFolha == u"A", todos || tipoFolha == u"A" || tipoFolha == u"M",
                          todos || tipoFolha == u"Q", todos || tipoFolha == u"S"};
  for (int i = 0; i < 4; ++i)
    if (aceitos[i]) adicionarLinhas(items, std::span(kCalculosPorTipo).subspan(i, 1), FormaTexto::Nome);
  adicionarLinhas(items, kCalculosSempre, FormaTexto::Nome);
}
void putCalculosEspecificos(rtl::TStringList& items) {
  putCalculosEspecificos(items, QString(), true);
}
void putCalculos(rtl::TStringList& items) {
  putCalculosEspecificos(items, QString(), true);
}

void putPesquisaSalarioVariavel(rtl::TStringList& items, bool eventoGrat) {
  adicionarLinhas(items, kPesquisaSalarioVariavel, FormaTexto::Nome,
                  [eventoGrat](const QString& codigo) { return eventoGrat || codigo != u"6"; });
}
void putPesquisaSalarioVariavel(rtl::TStringList& items) {
  putPesquisaSalarioVariavel(items, false);
}
void putPesquisaSalarioVariavelDecimo(rtl::TStringList& items, bool eventoGrat) {
  pesquisaComPrimeira(items, "De janeiro ao mês do processamento", eventoGrat);
}
void putPesquisaSalarioVariavelDecimo(rtl::TStringList& items) {
  putPesquisaSalarioVariavelDecimo(items, false);
}
void putPesquisaSalarioVariavelFerias(rtl::TStringList& items, bool eventoGrat) {
  pesquisaComPrimeira(items, "Nos meses do período aquisitivo", eventoGrat);
}
void putPesquisaSalarioVariavelFerias(rtl::TStringList& items) {
  putPesquisaSalarioVariavelFerias(items, false);
}
void putPesquisaSalarioVariavelSalarioMaternidade(rtl::TStringList& items, bool eventoGrat) {
  pesquisaComPrimeira(items, "Nos últimos meses antes do afastamento (padrão 6)", eventoGrat);
}
void putPesquisaSalarioVariavelSalarioMaternidade(rtl::TStringList& items) {
  putPesquisaSalarioVariavelSalarioMaternidade(items, false);
}
void PutPesquisaSalarioVariavelAcidenteTrabalho(rtl::TStringList& items, bool eventoGrat) {
  pesquisaComPrimeira(items, "Nos últimos meses antes do afastamento (padrão 6)", eventoGrat);
}
void PutPesquisaSalarioVariavelAcidenteTrabalho(rtl::TStringList& items) {
  PutPesquisaSalarioVariavelAcidenteTrabalho(items, false);
}

void putTipoConta(rtl::TStringList& items) {
  adicionarLinhas(items, std::span(kTipoContaCEF).first(5), FormaTexto::Nome);
}
void putTipoContaCEF(rtl::TStringList& items) {
  adicionarLinhas(items, kTipoContaCEF, FormaTexto::Nome);
}

void putMesesComCompetencia13(rtl::TStringList& items) {
  putMesesCompetencia13(items);
}

void putSefipCodigoRecolhimento(rtl::TStringList& items, bool tomador, bool emissaoGPS) {
  if (tomador) adicionarBranco(items);
  adicionarLinhas(items, kSefipCodigoRecolhimento, FormaTexto::CodigoNome, [=](const QString& codigo) {
    if (tomador && !QStringLiteral("130,135,150,155,211,317,337,608").contains(codigo)) return false;
    if (emissaoGPS && codigo > QStringLiteral("211")) return false;
    return true;
  });
}
void putSefipCodigoRecolhimento(rtl::TStringList& items) {
  putSefipCodigoRecolhimento(items, false, false);
}
void putSefipCodigoRecolhimentoCheck(rtl::TStringList& items) {
  putSefipCodigoRecolhimento(items, true, false);
}

void putVinculos(rtl::TStringList& items) {
  rtl::TStringList ordenada;
  ordenada.SetSorted(true);
  ordenada.SetDuplicates(rtl::TDuplicates::dupAccept);
  putVinculosFuncionario(ordenada);
  putVinculosDiretor(ordenada);
  for (int i = 0; i < ordenada.Count(); ++i) items.AddObject(ordenada[i], ordenada.Objects(i));
}

void putTiposAdmissao(rtl::TStringList& items, const QString& tipoPessoa) {
  adicionarLinhas(items, std::span(kTiposAdmissao).first(tipoPessoa == u"S" ? 13 : 5), FormaTexto::Nome);
}
void putTiposAdmissao(rtl::TStringList& items) {
  putTiposAdmissao(items, QStringLiteral("F"));
}

void putOrigemIntegracaoFinanceira(rtl::TStringList& items, bool incluirInformativos) {
  adicionarLinhas(items, kOrigemIntegracaoFinanceira, FormaTexto::Nome,
                  [incluirInformativos](const QString& codigo) {
                    return incluirInformativos ||
                           !(codigo == u"drf" || codigo == u"gdp" || codigo == u"gdr" || codigo == u"gps");
                  });
}
void putOrigemIntegracaoFinanceira(rtl::TStringList& items) {
  putOrigemIntegracaoFinanceira(items, true);
}

void putRotinasIntegracaoFinanceira(rtl::TStringList& items) {
  adicionarLinhas(items, kRotinasIntegracaoFinanceira, FormaTexto::Nome);
}

void putPrioridadesCalculo(rtl::TStringList& items) {
  for (const Prioridade& p : kPrioridadesCalculo)
    items.AddObject(QString::fromUtf8(p.processo), std::make_shared<core::TIntegerWrapper>(p.prioridade));
}

}  // namespace kelpo::ui
