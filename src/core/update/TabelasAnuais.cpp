// The statutory tables of each year: social-security bands, family
// allowance, minimum wage, income tax, and the contributions to other
// entities. A validity already present (the user may have typed it) is left
// as it is.
#include "core/sync/TDBAnalyser.h"
#include "core/update/CargaPadrao.h"
#include "core/update/TDadosPadraoFolha.h"
#include "platform/db/Connection.h"

#include <array>

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;

struct TTabelaPrevidencia {
  int ano;
  int mes;
  std::array<const char*, 4> faixas;  // 7.5, 9, 12 and 14 percent
  const char* limiteSalarioFamilia = nullptr;
  const char* valorSalarioFamilia = nullptr;
  const char* salarioMinimo = nullptr;
};

constexpr std::array<const char*, 4> kAliquotasInss{"7.5", "9", "12", "14"};

void avancar(IProgressoAnalise* progresso) {
  if (progresso) progresso->passo();
}

bool validadeExiste(db::Connection& conexao, const QString& tabela, int ano, int mes) {
  return !conexao
              .Query(u"select 1 from %1 where ano = :ano and mes = :mes limit 1"_s.arg(tabela),
                     {{u"ano"_s, ano}, {u"mes"_s, mes}})
              .rows.empty();
}

void inserirSalarioMinimo(db::Connection& conexao, int ano, int mes, const char* valor,
                          IProgressoAnalise* progresso) {
  if (!tabelaExiste(conexao, u"fp_salario_minimo"_s) ||
      validadeExiste(conexao, u"fp_salario_minimo"_s, ano, mes))
    return;
  conexao.Execute(u"insert into fp_salario_minimo (ano, mes, salarioMinimo) values (:ano, :mes, :valor)"_s,
                  {{u"ano"_s, ano}, {u"mes"_s, mes}, {u"valor"_s, QString::fromLatin1(valor)}});
  avancar(progresso);
}

// Each register is looked up by itself: a part the user typed is skipped
// and the others still go in.
void inserirPrevidencia(db::Connection& conexao, const TTabelaPrevidencia& t, IProgressoAnalise* progresso) {
  const db::Params validade{{u"ano"_s, t.ano}, {u"mes"_s, t.mes}};
  if (tabelaExiste(conexao, u"tabela_inss"_s) && !validadeExiste(conexao, u"tabela_inss"_s, t.ano, t.mes)) {
    const rtl::Variant id =
        conexao
            .Query(
                u"insert into tabela_inss (ano, mes, percDiretores, percAutonomos, percCarreteiros, "
                "percCooperados, percSestSenat, percSenat, valorminimoGPS) values (:ano, :mes, 11.00, 11.00, "
                "20.00, 20.00, 1.50, 1.00, 30.00) returning id"_s,
                validade)
            .rows.at(0)
            .at(0);
    avancar(progresso);
    for (size_t i = 0; i < t.faixas.size(); ++i) {
      conexao.Execute(
          u"insert into tabela_inss_faixas (idInss, faixa, aliquota) values (:id, :faixa, :aliquota)"_s,
          {{u"id"_s, id},
           {u"faixa"_s, QString::fromLatin1(t.faixas[i])},
           {u"aliquota"_s, QString::fromLatin1(kAliquotasInss[i])}});
      avancar(progresso);
    }
  }
  if (t.limiteSalarioFamilia && tabelaExiste(conexao, u"tabela_salarioFamilia"_s) &&
      !validadeExiste(conexao, u"tabela_salarioFamilia"_s, t.ano, t.mes)) {
    db::Params params = validade;
    params.set(u"faixa"_s, QString::fromLatin1(t.limiteSalarioFamilia));
    params.set(u"valor"_s, QString::fromLatin1(t.valorSalarioFamilia));
    conexao.Execute(
        u"insert into tabela_salarioFamilia (ano, mes, faixa, valor) values (:ano, :mes, :faixa, :valor)"_s,
        params);
    avancar(progresso);
  }
  if (t.salarioMinimo) inserirSalarioMinimo(conexao, t.ano, t.mes, t.salarioMinimo, progresso);
}

struct TFaixaIrrf {
  const char* limite;
  const char* aliquota;
  const char* deducao;
};

struct TTabelaIrrf {
  int ano;
  int mes;
  const char* redutor65Anos;
  const char* arrecadacaoDispensada;  // null: the register's default
  std::array<TFaixaIrrf, 5> faixas;
};

// The header of the normal table goes in when the validity has none, and
// the bands go to every normal header of the validity that has no band.
void inserirIrrf(db::Connection& conexao, const TTabelaIrrf& t, IProgressoAnalise* progresso) {
  if (!tabelaExiste(conexao, u"tabela_irrf"_s) || !tabelaExiste(conexao, u"tabela_irrf_faixas"_s)) return;
  db::Params params{
      {u"ano"_s, t.ano}, {u"mes"_s, t.mes}, {u"redutor"_s, QString::fromLatin1(t.redutor65Anos)}};
  QString colunas =
      u"ano, mes, deducaoDependente, redutor65Anos, redutorTranspCargas, redutorTranspPessoas"_s;
  QString valores = u":ano, :mes, 189.59, :redutor, 10, 60"_s;
  if (t.arrecadacaoDispensada) {
    colunas += u", arrecadacaoDispensada"_s;
    valores += u", :dispensada"_s;
    params.set(u"dispensada"_s, QString::fromLatin1(t.arrecadacaoDispensada));
  }
  conexao.Execute(
      u"insert into tabela_irrf (%1) select %2 where not exists (select 1 from tabela_irrf "
      "where ano = :ano and mes = :mes and tipo = 'N')"_s.arg(colunas, valores),
      params);
  avancar(progresso);

  QStringList faixas;
  db::Params valoresFaixas{{u"ano"_s, t.ano}, {u"mes"_s, t.mes}};
  for (size_t i = 0; i < t.faixas.size(); ++i) {
    faixas << u"(:l%1::numeric, :a%1::numeric, :d%1::numeric)"_s.arg(i);
    valoresFaixas.set(u"l%1"_s.arg(i), QString::fromLatin1(t.faixas[i].limite));
    valoresFaixas.set(u"a%1"_s.arg(i), QString::fromLatin1(t.faixas[i].aliquota));
    valoresFaixas.set(u"d%1"_s.arg(i), QString::fromLatin1(t.faixas[i].deducao));
  }
  conexao.Execute(
      u"insert into tabela_irrf_faixas (idIrrf, faixa, aliquota, deducao) select i.id, f.faixa, f.aliquota, "
      "f.deducao from tabela_irrf i cross join (values %1) as f(faixa, aliquota, deducao) where i.ano = :ano "
      "and i.mes = :mes and i.tipo = 'N' and not exists (select 1 from tabela_irrf_faixas x where x.idIrrf "
      "= i.id) order by i.id, f.faixa"_s.arg(faixas.join(u", "_s)),
      valoresFaixas);
  avancar(progresso);
}

const TTabelaPrevidencia kPrevidencia2020{2020, 3, {"1045.00", "2089.60", "3134.40", "6101.06"}};
const TTabelaPrevidencia kPrevidencia2021{2021,      1,       {"1100.00", "2203.48", "3305.22", "6433.57"},
                                          "1503.25", "51.27", "1100.00"};
const TTabelaPrevidencia kPrevidencia2022{2022,      1,       {"1212.00", "2427.35", "3641.03", "7087.22"},
                                          "1655.98", "56.47", "1212.00"};
const TTabelaPrevidencia kPrevidencia2023{2023,      1,       {"1302.00", "2571.29", "3856.94", "7507.49"},
                                          "1754.18", "59.82", "1302.00"};
const TTabelaPrevidencia kPrevidencia052023{2023, 5, {"1320.00", "2571.29", "3856.94", "7507.49"}};
const TTabelaPrevidencia kPrevidencia2024{2024,      1,       {"1412.00", "2666.68", "4000.03", "7786.02"},
                                          "1819.26", "62.04", "1412.00"};
const TTabelaPrevidencia kPrevidencia2025{2025,      1,       {"1518.00", "2793.88", "4190.83", "8157.41"},
                                          "1906.04", "65.00", "1518.00"};
const TTabelaPrevidencia kPrevidencia2026{
    2026, 1, {"1621.00", "2902.84", "4354.27", "8475.55"}, "1980.38", "67.54"};

const TTabelaIrrf kIrrf052023{2023,
                              5,
                              "2112",
                              nullptr,
                              {{{"2112.00", "0", "0"},
                                {"2826.65", "7.5", "158.40"},
                                {"3751.05", "15", "370.40"},
                                {"4664.68", "22.5", "651.73"},
                                {"9999999.99", "27.5", "884.96"}}}};
const TTabelaIrrf kIrrf022024{2024,
                              2,
                              "1903.98",
                              "10",
                              {{{"2259.20", "0", "0"},
                                {"2826.65", "7.5", "169.44"},
                                {"3751.05", "15", "381.44"},
                                {"4664.68", "22.5", "662.77"},
                                {"9999999.99", "27.5", "896.00"}}}};
const TTabelaIrrf kIrrf052025{2025,
                              5,
                              "1903.98",
                              "10",
                              {{{"2428.80", "0", "0"},
                                {"2826.65", "7.5", "182.16"},
                                {"3751.05", "15", "394.16"},
                                {"4664.68", "22.5", "675.49"},
                                {"9999999.99", "27.5", "908.73"}}}};

// Contributions to other entities by FPAS code: "entity code:percent:
// application" per row.
const TCargaPadrao& outrasEntidades() {
  static const TCargaPadrao carga = [] {
    const std::array<std::pair<const char*, const char*>, 20> porFpas{{
        {"507", "1:2.5:* 2:0.2:* 4:1.0:E 8:1.5:E 64:0.6:* 4096:2.5:C"},
        {"515", "1:2.5:* 2:0.2:* 16:1.0:E 32:1.5:E 64:0.6:* 4096:2.5:C"},
        {"523", "1:2.5:* 2:0.2:*"},
        {"531", "1:2.5:* 2:2.7:*"},
        {"540", "1:2.5:* 2:0.2:* 128:2.5:*"},
        {"558", "1:2.5:* 2:0.2:* 256:2.5:*"},
        {"566", "1:2.5:* 2:0.2:* 32:1.5:E 64:0.3:* 4096:2.5:C"},
        {"574", "1:2.5:* 2:0.2:* 32:1.5:E 64:0.3:* 4096:2.5:C"},
        {"590", "1:2.5:*"},
        {"604", "1:2.5:* 2:0.2:*"},
        {"612", "1:2.5:* 2:0.2:* 64:0.6:* 1024:1.5:E 2048:1.0:E 4096:2.5:C"},
        {"620", "1024:1.5:* 2048:1.0:*"},
        {"647", "1:2.5:* 2:0.2:* 32:1.5:* 64:0.3:*"},
        {"655", "1:2.5:*"},
        {"680", "1:2.5:* 2:0.2:* 128:2.5:*"},
        {"736", "1:2.5:* 2:0.2:*"},
        {"787", "1:2.5:* 2:2.7:* 512:2.5:E 4096:2.5:C"},
        {"795", "1:2.5:* 2:2.7:* 4096:2.5:*"},
        {"825", "1:2.5:* 2:2.7:*"},
        {"833", "1:2.5:* 2:0.2:* 4:1.0:E 8:1.5:E 64:0.6:* 4096:2.5:C"},
    }};
    const QHash<QString, QString> entidades{
        {u"1"_s, u"SALÁRIO EDUCAÇÃO"_s},
        {u"2"_s, u"INCRA"_s},
        {u"4"_s, u"SENAI"_s},
        {u"8"_s, u"SESI"_s},
        {u"16"_s, u"SENAC"_s},
        {u"32"_s, u"SESC"_s},
        {u"64"_s, u"SEBRAE"_s},
        {u"128"_s, u"DPC"_s},
        {u"256"_s, u"FUNDO AEROVIÁRIO"_s},
        {u"512"_s, u"SENAR"_s},
        {u"1024"_s, u"SEST"_s},
        {u"2048"_s, u"SENAT"_s},
        {u"4096"_s, u"SESCOOP"_s},
    };
    TCargaPadrao c{.tabela = u"outras_entidades"_s,
                   .colunas = {u"fpas"_s, u"codigo"_s, u"aplicacao"_s, u"descricao"_s, u"percentual"_s},
                   .modo = TModoCarga::chavesAusentes,
                   .colunasChave = 3};
    for (const auto& [fpas, linhas] : porFpas)
      for (const QString& linha : QString::fromLatin1(linhas).split(u' ')) {
        const QStringList v = linha.split(u':');
        c.linhas.push_back({QString::fromLatin1(fpas), v[0], v[2], entidades.value(v[0]), v[1]});
      }
    return c;
  }();
  return carga;
}

}  // namespace

void TDadosPadraoFolha::InserirTabelaPrevidencia2020(db::Connection& c, IProgressoAnalise* p) {
  inserirPrevidencia(c, kPrevidencia2020, p);
}
void TDadosPadraoFolha::InserirTabelaPrevidencia2021(db::Connection& c, IProgressoAnalise* p) {
  inserirPrevidencia(c, kPrevidencia2021, p);
}
void TDadosPadraoFolha::InserirTabelaPrevidencia2022(db::Connection& c, IProgressoAnalise* p) {
  inserirPrevidencia(c, kPrevidencia2022, p);
}
void TDadosPadraoFolha::InserirTabelaPrevidencia2023(db::Connection& c, IProgressoAnalise* p) {
  inserirPrevidencia(c, kPrevidencia2023, p);
}
void TDadosPadraoFolha::InserirTabelaPrevidencia052023(db::Connection& c, IProgressoAnalise* p) {
  inserirPrevidencia(c, kPrevidencia052023, p);
}
void TDadosPadraoFolha::InserirTabelaPrevidencia2024(db::Connection& c, IProgressoAnalise* p) {
  inserirPrevidencia(c, kPrevidencia2024, p);
}
void TDadosPadraoFolha::InserirTabelaPrevidencia2025(db::Connection& c, IProgressoAnalise* p) {
  inserirPrevidencia(c, kPrevidencia2025, p);
}
void TDadosPadraoFolha::InserirTabelaPrevidencia2026(db::Connection& c, IProgressoAnalise* p) {
  inserirPrevidencia(c, kPrevidencia2026, p);
}

void TDadosPadraoFolha::inserirTabelaSalarioMinimo052023(db::Connection& c, IProgressoAnalise* p) {
  inserirSalarioMinimo(c, 2023, 5, "1320", p);
}
void TDadosPadraoFolha::inserirTabelaSalarioMinimo2026(db::Connection& c, IProgressoAnalise* p) {
  inserirSalarioMinimo(c, 2026, 1, "1621", p);
}

void TDadosPadraoFolha::inserirTabelaIRRF2023(db::Connection& c, IProgressoAnalise* p) {
  inserirIrrf(c, kIrrf052023, p);
}
void TDadosPadraoFolha::inserirTabelaIRRF2024(db::Connection& c, IProgressoAnalise* p) {
  inserirIrrf(c, kIrrf022024, p);
}
void TDadosPadraoFolha::inserirTabelaIRRF2025(db::Connection& c, IProgressoAnalise* p) {
  inserirIrrf(c, kIrrf052025, p);
}

void TDadosPadraoFolha::inserirTabelaIRRF2023Ajustes(db::Connection& c, IProgressoAnalise* p) {
  if (!tabelaExiste(c, u"tabela_irrf"_s)) return;
  c.Execute(
      u"update tabela_irrf set arrecadacaoDispensada = 10 where ano = 2023 and mes = 5 and "
      "coalesce(arrecadacaoDispensada, 0) = 0"_s);
  avancar(p);
  c.Execute(
      u"update tabela_irrf set redutor65Anos = 1903.98 where ano = 2023 and mes = 5 and redutor65Anos = 2112"_s);
  avancar(p);
}

void TDadosPadraoFolha::inserirOutrasEntidades(db::Connection& c, IProgressoAnalise*) {
  carregarPadrao(c, outrasEntidades());
}

}  // namespace kelpo::core
