#include "ui/filters/CodificacaoFiltro.h"

#include "platform/db/DataSet.h"
#include "platform/rtl/Exception.h"

#include <QRegularExpression>

namespace kelpo::ui {

namespace {

const QString kChave = QStringLiteral("<s>");
const QString kValor = QStringLiteral("<sv>");
const QString kFimLinha = QStringLiteral("<fvc>");
const QString kNovo = QStringLiteral("(Novo)");

QStringList partes(const QString& texto, const QString& marcador, Qt::SplitBehavior vazios) {
  return texto.split(marcador, vazios, Qt::CaseInsensitive);
}

// Runs `f` with the grids suspended and the current row kept.
template <class F>
void preservando(db::DataSet& ds, F&& f) {
  const int linha = ds.RecNo();
  ds.DisableControls();
  auto restaurar = [&] {
    if (linha > 0 && linha <= ds.RecordCount()) ds.SetRecNo(linha);
    ds.EnableControls();
  };
  try {
    f();
  } catch (...) {
    restaurar();
    throw;
  }
  restaurar();
}

}  // namespace

QString codificarDataSet(db::DataSet& ds, const QString& chave, const QStringList& chavesValidacao) {
  QString r;
  if (!ds.Active()) return r;
  preservando(ds, [&] {
    for (ds.First(); !ds.Eof(); ds.Next()) {
      if (chave.isEmpty()) {
        if (!r.isEmpty()) r += kNovo;
        for (int i = 0; i < ds.FieldCount(); ++i)
          r += kChave + ds.Fields(i).FieldName() + kValor + ds.Fields(i).AsString();
      } else if (chavesValidacao.isEmpty()) {
        r += kChave + ds.FieldByName(chave).AsString();
      } else {
        const QString valor = ds.FieldByName(chave).AsString();
        if (valor.isEmpty()) continue;
        for (const QString& k : chavesValidacao) r += kChave + ds.FieldByName(k).AsString();
        r += kValor + valor + kFimLinha;
      }
    }
  });
  return r;
}

void decodificarDataSet(db::DataSet& ds, const QString& chave, const QStringList& chavesValidacao,
                        const QString& valor) {
  if (!ds.Active()) return;
  preservando(ds, [&] {
    if (chave.isEmpty()) {
      for (const QString& linha : partes(valor, kNovo, Qt::SkipEmptyParts)) {
        ds.Append();
        for (const QString& campo : partes(linha, kChave, Qt::SkipEmptyParts)) {
          const QStringList nomeValor = partes(campo, kValor, Qt::KeepEmptyParts);
          db::Field& f = ds.FieldByName(nomeValor.value(0));
          const QString v = nomeValor.value(1);
          if (v.isEmpty())
            f.SetValue(rtl::Variant());
          else
            f.SetAsString(v);
        }
        ds.Post();
      }
    } else if (chavesValidacao.isEmpty()) {
      QStringList valores = partes(valor, kChave, Qt::KeepEmptyParts);
      if (!valores.isEmpty()) valores.removeFirst();  // what stands before the first marker
      ds.First();
      for (const QString& v : valores) {
        if (ds.Eof()) break;
        ds.Edit();
        ds.FieldByName(chave).SetAsString(v);
        ds.Post();
        ds.Next();
      }
      if (!ds.Eof())
        throw rtl::EConvertError(QStringLiteral("Valores insuficientes para as linhas do filtro."));
    } else {
      QString texto = valor;
      texto.replace(QLatin1Char(';'), kChave);
      for (const QString& linha : partes(texto, kFimLinha, Qt::SkipEmptyParts)) {
        const QStringList chaveValor = partes(linha, kValor, Qt::KeepEmptyParts);
        const QStringList chaves = partes(chaveValor.value(0), kChave, Qt::SkipEmptyParts);
        std::vector<rtl::Variant> valores;
        for (int i = 0; i < chaves.size() && i < chavesValidacao.size(); ++i)
          valores.push_back(
              db::Field::convert(rtl::Variant(chaves[i]), ds.FieldByName(chavesValidacao[i]).DataType()));
        if (!ds.Locate(chavesValidacao.join(QLatin1Char(';')), valores)) continue;
        ds.Edit();
        ds.FieldByName(chave).SetAsString(chaveValor.value(1));
        ds.Post();
      }
    }
  });
}

}  // namespace kelpo::ui
