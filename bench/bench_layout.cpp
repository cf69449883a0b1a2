// An export writing 100,000 rows through a fixed-width layout of ten fields,
// one of them a formula, from a data set the caller binds. Reports lines
// per second.
#include "formula/layouts/RemessaLayout.h"
#include "platform/db/MemDataSet.h"
#include "platform/rtl/DateTime.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

using namespace kelpo;

namespace {

constexpr int kRows = 100'000;

formula::TLayoutCampo campo(const char* tipo, const char* formato, const char* nome, int tamanho) {
  formula::TLayoutCampo c;
  c.tipo = QString::fromLatin1(tipo);
  c.formato = QString::fromLatin1(formato);
  c.tabela = QStringLiteral("movimento");
  c.campo = QString::fromLatin1(nome);
  c.descricao = c.campo;
  c.tamanho = tamanho;
  c.idRegistro = 1;
  return c;
}

formula::TLayout layout() {
  formula::TLayout l;
  l.codigo = QStringLiteral("0001");
  l.tipo = QStringLiteral("E");
  l.tipoCampo = QStringLiteral("F");
  formula::TLayoutRegistro r;
  r.id = 1;
  r.tipoGeracao = QStringLiteral("M");
  r.tabela = QStringLiteral("movimento");
  formula::TLayoutCampo sequencial = campo("S", "T", "", 6);
  sequencial.tipoSequencial = QStringLiteral("A");
  sequencial.alinhamento = QStringLiteral("D");
  sequencial.preenchimento = u'0';
  formula::TLayoutCampo valor = campo("C", "N", "valor", 14);
  valor.digitoDecimal = 2;
  valor.separadorMilhar = QStringLiteral(".");
  valor.separadorFracao = QStringLiteral(",");
  valor.alinhamento = QStringLiteral("D");
  valor.preenchimento = u'0';
  formula::TLayoutCampo data = campo("C", "D", "data", 8);
  data.mascara = QStringLiteral("AAAAMMDD");
  formula::TLayoutCampo cpf = campo("C", "T", "cpf", 14);
  cpf.mascara = QStringLiteral("999.999.999-99");
  cpf.alinhamento = QStringLiteral("D");
  cpf.preenchimento = u'0';
  formula::TLayoutCampo codigo = campo("C", "T", "codigo", 10);
  codigo.alinhamento = QStringLiteral("D");
  codigo.preenchimento = u'0';
  formula::TLayoutCampo fixo = campo("V", "T", "", 3);
  fixo.valorFixo = QStringLiteral("BRL");
  formula::TLayoutCampo formula = campo("F", "T", "", 5);
  formula.formula = QStringLiteral("resultado := subTexto(registroAtual, 1, 5)");
  r.campos = {sequencial,
              campo("C", "T", "nome", 30),
              valor,
              data,
              cpf,
              codigo,
              fixo,
              formula,
              campo("C", "T", "texto", 20),
              campo("C", "N", "quantidade", 6)};
  l.registros.push_back(std::move(r));
  return l;
}

void BM_ExportFixedWidthLayout(benchmark::State& state) {
  db::MemDataSet movimento;
  movimento.AddField(QStringLiteral("nome"), rtl::Variant::Type::String, 40);
  movimento.AddField(QStringLiteral("valor"), rtl::Variant::Type::Currency);
  movimento.AddField(QStringLiteral("data"), rtl::Variant::Type::DateTime);
  movimento.AddField(QStringLiteral("cpf"), rtl::Variant::Type::String, 11);
  movimento.AddField(QStringLiteral("codigo"), rtl::Variant::Type::Integer);
  movimento.AddField(QStringLiteral("texto"), rtl::Variant::Type::String, 40);
  movimento.AddField(QStringLiteral("quantidade"), rtl::Variant::Type::Integer);
  movimento.CreateDataSet();
  for (int i = 0; i < kRows; ++i) {
    movimento.Append();
    movimento.FieldByName(QStringLiteral("nome"))
        .SetValue(rtl::Variant(QStringLiteral("Colaborador %1").arg(i)));
    movimento.FieldByName(QStringLiteral("valor"))
        .SetValue(rtl::Variant(rtl::Currency::fromRaw(12345678 + i)));
    movimento.FieldByName(QStringLiteral("data"))
        .SetValue(rtl::Variant(rtl::EncodeDate(2024, 1 + i % 12, 1 + i % 28)));
    movimento.FieldByName(QStringLiteral("cpf")).SetValue(rtl::Variant(QString::number(12345678901LL + i)));
    movimento.FieldByName(QStringLiteral("codigo")).SetValue(rtl::Variant(i));
    movimento.FieldByName(QStringLiteral("texto"))
        .SetValue(rtl::Variant(QStringLiteral("Texto livre do movimento")));
    movimento.FieldByName(QStringLiteral("quantidade")).SetValue(rtl::Variant(i % 100));
    movimento.Post();
  }
  const formula::TLayout definicao = layout();
  const QString arquivo =
      QDir::temp().filePath(QStringLiteral("bench_layout_%1.txt").arg(QCoreApplication::applicationPid()));
  for (auto _ : state) {
    QFile::remove(arquivo);
    formula::TRemessaLayout remessa(definicao, arquivo);
    remessa.exibeProgress = false;
    remessa.SetArrayTabelas({QStringLiteral("movimento")});
    remessa.SetArrayDataSet({&movimento});
    remessa.setCompetencia(3, 2024);
    if (!remessa.Execute()) state.SkipWithError("the export failed");
  }
  QFile::remove(arquivo);
  state.SetItemsProcessed(state.iterations() * kRows);
  state.counters["lines_per_s"] =
      benchmark::Counter(double(kRows), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ExportFixedWidthLayout)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
