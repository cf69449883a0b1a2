#include "ui/api/BrennResult.h"

#include "core/dictionary/Campo.h"
#include "platform/crypto/Digest.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "ui/lists/OpcoesCampo.h"

#include <QJsonDocument>
#include <QSet>

namespace kelpo::ui::api {

namespace {

using Tipo = rtl::Variant::Type;

std::string s(const QString& text) {
  return text.toStdString();
}

const char* nomeTipo(core::TTipo tipo) {
  static const char* const nomes[] = {"tcChar",    "tcVarchar",     "tcText",    "tcInt",       "tcLongInt",
                                      "tcAutoInt", "tcAutoLongInt", "tcTime",    "tcTimeStamp", "tcLongText",
                                      "tcBlob",    "tcLongBlob",    "tcDecimal", "tcDate"};
  return nomes[int(tipo)];
}

int tamanhoLista(const core::TCampo& campo) {
  switch (campo.getTipo()) {
    case core::tcInt:
    case core::tcAutoInt:
      return 15;
    case core::tcLongInt:
    case core::tcAutoLongInt:
      return 38;
    case core::tcTimeStamp:
      return 16;
    default:
      return campo.getTamanho();
  }
}

TJson jsonDeQt(const QJsonArray& array) {
  return TJson::parse(QJsonDocument(array).toJson(QJsonDocument::Compact).toStdString());
}

// The columns a rule lets through, by position.
std::vector<int> colunasRenderizadas(const db::DataSet& ds, TRegraCampoDs2Json regra, const QString& campos) {
  QSet<QString> lista;
  for (const QString& c : campos.split(u',', Qt::SkipEmptyParts))
    if (!c.trimmed().isEmpty()) lista.insert(c.trimmed().toLower());
  std::vector<int> colunas;
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const bool listada = lista.contains(ds.Fields(i).FieldName().trimmed().toLower());
    if (lista.isEmpty() || (regra == rcApenas ? listada : !listada)) colunas.push_back(i);
  }
  return colunas;
}

TJson valorColuna(const db::Field& f) {
  switch (f.DataType()) {
    case Tipo::Blob:
      return s(QString::fromLatin1(crypto::Base64Encode(f.Value().toBlob())));
    case Tipo::DateTime:
      return s(formatarDataHoraMinutoJson(f.AsDateTime()));
    case Tipo::Integer:
    case Tipo::Float:
    case Tipo::Currency:
      return f.AsFloat();
    default:
      return s(f.AsString());
  }
}

}  // namespace

QString formatarDataHoraJson(rtl::TDateTime value) {
  int a, m, d, h, n, seg, ms;
  rtl::DecodeDate(value, a, m, d);
  rtl::DecodeTime(value, h, n, seg, ms);
  return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", a, m, d, h, n, seg);
}

QString formatarDataJson(rtl::TDateTime value) {
  return formatarDataHoraJson(value).left(10);
}

QString formatarDataHoraMinutoJson(rtl::TDateTime value) {
  return formatarDataHoraJson(value).left(16);
}

TJson dsToJson(db::DataSet* ds, bool asObjeto, const TSubCampos* subCampos, TRegraCampoDs2Json regra,
               const QString& campos, bool ignorarNulos) {
  TJson resultado = TJson::object();
  if (!ds || ds->IsEmpty()) {
    if (!asObjeto) {
      resultado["_cabecalho"] = TJson::object();
      resultado["_total"] = 0;
      resultado["_dados"] = TJson::array();
    }
    return resultado;
  }
  const std::vector<int> colunas = colunasRenderizadas(*ds, regra, campos);
  if (!asObjeto) {
    TJson cabecalho = TJson::object();
    for (size_t i = 0; i < colunas.size(); ++i)
      cabecalho[s(ds->Fields(colunas[i]).FieldName().trimmed().toLower())] = int(i);
    resultado["_cabecalho"] = std::move(cabecalho);
    resultado["_total"] = ds->RecordCount();
  }
  TJson dados = TJson::array();
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TJson linha = asObjeto ? TJson::object() : TJson::array();
    for (int c : colunas) {
      const db::Field& f = ds->Fields(c);
      const std::string nome = s(f.FieldName().trimmed().toLower());
      const auto poe = [&](TJson valor) {
        if (asObjeto)
          linha[nome] = std::move(valor);
        else
          linha.push_back(std::move(valor));
      };
      const auto sub =
          subCampos ? subCampos->constFind(f.FieldName().toLower()) : TSubCampos::const_iterator();
      if (subCampos && sub != subCampos->cend() && sub->fConsulta) {
        db::DataSet& consulta = *sub->fConsulta;
        const QString chave = sub->fCampochave;
        const QString valorChave = ds->FieldByName(chave).AsString();
        consulta.SetFiltered(false);
        consulta.SetFilterPredicate([chave, valorChave](const db::DataSet& d) {
          return d.FieldByName(chave).AsString() == valorChave;
        });
        consulta.SetFiltered(true);
        if (consulta.IsEmpty()) {
          poe(nullptr);
        } else {
          TJson parte = dsToJson(&consulta, asObjeto, nullptr, rcIgnorar, chave, ignorarNulos);
          poe(sub->fDadosNoCampo ? std::move(parte["_dados"]) : std::move(parte));
        }
        continue;
      }
      if (f.IsNull()) {
        if (!ignorarNulos) poe(nullptr);
        continue;
      }
      poe(valorColuna(f));
    }
    dados.push_back(std::move(linha));
  }
  resultado["_dados"] = std::move(dados);
  return resultado;
}

TJson listResultToJson(const TBrennListDBResult& lista) {
  TJson r = TJson::object();
  const THeaderList* header = lista.GetHeader();
  TJson cabecalho = TJson::array();
  for (int i = 0; header && i < header->Count(); ++i) {
    const TBrennItemHeader& h = *header->GetItem(i);
    const core::TCampo* campo = h.GetCampo();
    TJson col = TJson::object();
    col["nome"] = s(h.GetFieldID().trimmed().toLower());
    QString titulo = h.GetTitulo().trimmed();
    if (titulo.isEmpty() && campo) titulo = campo->getTitulo().trimmed();
    if (titulo.isEmpty() && campo) titulo = campo->getNome().trimmed();
    col["titulo"] = s(titulo);
    if (campo) {
      col["tipo"] = nomeTipo(campo->getTipo());
      col["tamanho"] = tamanhoLista(*campo);
      col["precisao"] = campo->getPrecisao();
      col["default"] =
          campo->getDefault().trimmed().isEmpty() ? TJson(nullptr) : TJson(s(campo->getDefault()));
      col["descricao"] = s(campo->getDescricao());
      col["opcoes"] = jsonDeQt(opcoesDoCampo(*campo));
    }
    cabecalho.push_back(std::move(col));
  }
  r["_cabecalho"] = std::move(cabecalho);
  db::DataSet* ds = lista.GetDataset();
  r["_total"] = ds ? ds->RecordCount() : 0;
  if (lista.GetHistMes() != 0 && lista.GetHistAno() != 0 && !lista.GetHistProcesso().trimmed().isEmpty())
    r["_historico"] = {{"mes", lista.GetHistMes()},
                       {"ano", lista.GetHistAno()},
                       {"processo", s(lista.GetHistProcesso().trimmed())}};
  TJson dados = TJson::array();
  if (ds) {
    // The header entry of each column, looked up once.
    std::vector<const core::TCampo*> campos;
    for (int c = 0; c < ds->FieldCount(); ++c) {
      const TBrennItemHeader* h =
          header ? header->GetItem(ds->Fields(c).FieldName().trimmed().toLower()) : nullptr;
      campos.push_back(h ? h->GetCampo() : nullptr);
    }
    for (ds->First(); !ds->Eof(); ds->Next()) {
      TJson linha = TJson::array();
      for (int c = 0; c < ds->FieldCount(); ++c) {
        const db::Field& f = ds->Fields(c);
        const int tipo = campos[size_t(c)] ? int(campos[size_t(c)]->getTipo()) : -1;
        if (f.IsNull())
          linha.push_back(nullptr);
        else if (f.DataType() == Tipo::DateTime)
          linha.push_back(s(formatarDataHoraMinutoJson(f.AsDateTime())));
        else if (tipo == core::tcDecimal)
          linha.push_back(f.AsFloat());
        else if (f.DataType() == Tipo::Integer || tipo == core::tcInt || tipo == core::tcLongInt ||
                 tipo == core::tcAutoInt || tipo == core::tcAutoLongInt)
          linha.push_back(f.AsLargeInt());
        else if (f.DataType() == Tipo::Blob)
          linha.push_back(
              s(QString::fromLatin1(crypto::Base64Encode(f.Value().toBlob(), crypto::Base64Lines::Wrap76))));
        else
          linha.push_back(s(f.AsString()));
      }
      dados.push_back(std::move(linha));
    }
  }
  r["_dados"] = std::move(dados);
  const auto arr = [](const QStringList& l) {
    TJson a = TJson::array();
    for (const QString& t : l) a.push_back(t.toStdString());
    return a;
  };
  r["_condicoes"] = arr(lista.GetCondicoes());
  r["_filtros"] = arr(lista.GetFiltros());
  r["_ordenacao"] = arr(lista.GetOrdenacao());
  r["_agrupamento"] = arr(lista.GetAgrupamento());
  TJson dic = TJson::array();
  for (int i = 0; lista.GetDicionario() && i < lista.GetDicionario()->Count(); ++i)
    dic.push_back(s(lista.GetDicionario()->Key(i).trimmed().toLower()));
  r["_dic"] = std::move(dic);
  return r;
}

TBrennResult::TBrennResult() = default;

void TBrennResult::SetResult(bool value) {
  fResult = value;
}
void TBrennResult::SetResult(int value) {
  fResult = value;
}
void TBrennResult::SetResult(const QString& value) {
  fResult = s(value);
}
void TBrennResult::SetResult(TJson value) {
  fResult = std::move(value);
}
void TBrennResult::SetResult(std::unique_ptr<db::DataSet> dataSet) {
  fResult.reset();
  fResult = dsToJson(dataSet.get(), false);
}
void TBrennResult::SetResultStream(const QByteArray& bytes) {
  TJson a = TJson::array();
  for (char b : bytes) a.push_back(int(quint8(b)));
  fResult = std::move(a);
}
void TBrennResult::SetResult(std::unique_ptr<TBrennListDBResult> lista) {
  fResult.reset();
  if (lista) fResult = listResultToJson(*lista);
}

QByteArray TBrennResult::toStream() const {
  QByteArray bytes;
  if (fResult && fResult->is_array())
    for (const TJson& b : *fResult) bytes.append(char(b.get<int>()));
  return bytes;
}

TJson& TBrennResult::resultadoComposto() {
  if (!fResult || !(fResult->is_object() || fResult->is_array())) fResult = TJson::object();
  return *fResult;
}

void TBrennResult::adicionar(const QString& name, TJson value) {
  TJson& r = resultadoComposto();
  if (r.is_array())
    r.push_back(TJson::object({{s(name), std::move(value)}}));
  else
    r[s(name)] = std::move(value);
}

void TBrennResult::AddResult(const QString& name, TJson value) {
  adicionar(name, std::move(value));
}
void TBrennResult::AddResult(const QString& name, const QString& value) {
  adicionar(name, s(value));
}
void TBrennResult::AddResult(const QString& name, int value) {
  adicionar(name, value);
}
void TBrennResult::AddResult(const QString& name, bool value) {
  adicionar(name, value);
}
void TBrennResult::AddResult(const QString& name, rtl::TDateTime dateTime) {
  adicionar(name, s(formatarDataHoraJson(dateTime)));
}
void TBrennResult::AddResultDate(const QString& name, rtl::TDateTime date) {
  adicionar(name, int(date.dayNumber()) > 0 ? TJson(s(formatarDataJson(date))) : TJson(nullptr));
}
void TBrennResult::AddResult(const QString& name, std::unique_ptr<db::DataSet> dataSet) {
  adicionar(name, dsToJson(dataSet.get(), false));
}

void TBrennResult::AddHeader(const QString& name, const QString& value) {
  fHeaders.AddObject(name, new TBrennResultItem(name, value, QString()));
}
void TBrennResult::AddHeader(const QString& name, TJson value) {
  fHeaders.AddObject(name, new TBrennResultItem(name, std::move(value), QString()));
}
void TBrennResult::AddParam(const QString& name, const QString& value) {
  fParams.AddObject(name, new TBrennResultItem(name, value, QString()));
}
void TBrennResult::AddParam(const QString& name, TJson value) {
  fParams.AddObject(name, new TBrennResultItem(name, std::move(value), QString()));
}
void TBrennResult::AddError(const QString& code, const QString& text, const QString& reference) {
  fErrors.AddObject(code, new TBrennResultItem(code, text, reference));
}
void TBrennResult::AddMessage(const QString& code, const QString& text, const QString& reference) {
  fMessages.AddObject(code, new TBrennResultItem(code, text, reference));
}
void TBrennResult::AddError(TBrennMessage* message, bool owned) {
  std::unique_ptr<TBrennMessage> dono(owned ? message : nullptr);
  AddError(message->MessageCode(), message->MessageText(), message->ReferenceText());
}
void TBrennResult::AddMessage(TBrennMessage* message, bool owned) {
  std::unique_ptr<TBrennMessage> dono(owned ? message : nullptr);
  AddMessage(message->MessageCode(), message->MessageText(), message->ReferenceText());
}

TJson TBrennResult::toJson() {
  TJson r = TJson::object();
  if (fHeaders.Count() > 0) {
    TJson f = TJson::object();
    for (int i = 0; i < fHeaders.Count(); ++i) {
      TBrennResultItem& h = *fHeaders.GetItem(i);
      f[s(h.ItemName())] = h.ItemObject() ? std::move(*h.ItemObject()) : TJson(s(h.ItemValue()));
    }
    r["_framework"] = std::move(f);
  }
  if (fParams.Count() > 0) {
    TJson p = TJson::object();
    for (int i = 0; i < fParams.Count(); ++i) {
      const TBrennResultItem& item = *fParams.GetItem(i);
      // A value other than an object or array is kept as it is.
      p[s(item.ItemName())] = item.ItemObject() ? *item.ItemObject() : TJson(s(item.ItemValue()));
    }
    r["_params"] = std::move(p);
  }
  const auto itens = [](const TResultItems& lista) {
    TJson a = TJson::array();
    for (int i = 0; i < lista.Count(); ++i) {
      const TBrennResultItem& e = *lista.GetItem(i);
      a.push_back({s(e.ItemName()), s(e.ItemValue()), s(e.ItemReference())});
    }
    return a;
  };
  if (fErrors.Count() > 0) r["_erro"] = itens(fErrors);
  if (fMessages.Count() > 0) r["_msg"] = itens(fMessages);
  r["result"] = fResult ? std::move(*fResult) : TJson::object();
  fResult.reset();
  return r;
}

}  // namespace kelpo::ui::api
