// The base of the frames through which a screen picks one code, several
// codes or a range of a register's code column, and then asks for the
// condition the choice stands for. The database side adds the query of the
// offered rows (the screen's own builder, or one over the table with the
// logged user's restrictions), the inactive option and the empty value of a
// numeric code.
#pragma once

#include "platform/rtl/Variant.h"
#include "ui/pickers/CondicaoSelecao.h"

#include <QFrame>
#include <QStringList>
#include <memory>

namespace kelpo::core {
class TQueryBuilder;
}
namespace kelpo::db {
class DataSet;
class Query;
}  // namespace kelpo::db

namespace kelpo::ui {

class TFrameModelo : public QFrame {
  Q_OBJECT

 public:
  explicit TFrameModelo(QWidget* parent = nullptr);

  virtual QString gettiposelecao() = 0;
  virtual bool getIntervalo() const { return fTipoIntervalo; }
  virtual void setSelecionados(const QStringList* valores);
  virtual void setSelecionados(const QString& valores);
  virtual QStringList& getSelecionados();
  virtual QString getStringSelecionados() { return getStringSelecionados(QStringLiteral(";")); }
  virtual QString getStringSelecionados(const QString& delimitador);
  virtual void setMask(const QString& valor) { fMask = valor; }
  virtual void clearmask() { fMask.clear(); }
  virtual QString getwhere(const QString& alias, const QString& field) = 0;

  int getSelecionadosCount() { return getSelecionados().size(); }
  void setCampoCodigo(const QString& v) { fCampoCodigo = v; }
  void setCampoDescricao(const QString& v) { fCampoDescricao = v; }
  void setTabela(const QString& v) { fTabela = v; }
  void setCamposAdicionais(const QString& v) { fCamposAdicionais = v; }
  void setfiltros(const QString& v) { ffiltros = v; }
  // The list form opened by a search, by its registered class name.
  void setFormClass(const QString& v) { formClass = v; }
  void setTipoRetorno(TTipoRetorno v) { fTipoRetorno = v; }
  void setintervalo(bool v) { fTipoIntervalo = v; }
  void setTituloGridCodigo(const QString& v) { fTituloGridCampoCodigo = v; }
  void setTituloGridDescricao(const QString& v) { fTituloGridCampoDescricao = v; }
  void setCampoReferencia(const QString& v) { fcamporeferencia = v; }
  void setCampos(const QStringList& v) { fCampos = v; }
  void setTitulos(const QStringList& v) { fTitulos = v; }
  QString getCampoReferencia() const { return fcamporeferencia.isEmpty() ? fCampoCodigo : fcamporeferencia; }
  void setValor(const rtl::Variant& valor, bool codigoHabilitado);
  void setValorHis(const rtl::Variant& valor) { fCodigoValorHist = valor; }
  const rtl::Variant& valor() const { return fCodigoValor; }
  TTipoRetorno tipoRetorno() const { return fTipoRetorno; }

 protected:
  QString fTituloFrame, fTabela, fCampoCodigo, fCampoDescricao, fMask, ffiltros, fCamposAdicionais;
  QString fcamporeferencia, fTituloGridCampoCodigo, fTituloGridCampoDescricao;
  rtl::Variant fCodigoValor, fCodigoValorHist;
  QStringList fSelecionados;
  QString formClass;
  TTipoRetorno fTipoRetorno = trchar;
  QStringList fCampos, fTitulos;
  bool fTipoIntervalo = false;
};

class TFrameModeloDBPesquisa : public TFrameModelo {
  Q_OBJECT

 public:
  explicit TFrameModeloDBPesquisa(QWidget* parent = nullptr);
  ~TFrameModeloDBPesquisa() override;

  // The column reference the concrete frames build their condition around.
  QString getwhere(const QString& alias, const QString& field) override;
  // "0" for an open dataset's numeric field, else empty.
  virtual QString GetEmptyValue(db::DataSet* dsDataSet, const QString& strFieldName);
  virtual void setConfigFrame(const QString& TituloFrame, const QString& tabela, const QString& campoCodigo,
                              const QString& campoDescricao, const rtl::Variant& codigoValor,
                              const QString& formClass, TTipoRetorno tipoRetorno, const QString& mask,
                              const QString& codValorUltimo);

  // Must come before setConfigFrame; never owned.
  void setBuilder(core::TQueryBuilder* builder) { fBuilder = builder; }
  void setListarInativos(const QString& texto, const QString& campo, const QString& valorInativo);
  void aplicarfiltros();
  bool todosSelecionados();
  db::Query* tabelaPesquisa() const { return qrTabelaPesquisa.get(); }
  // The description of the current row followed by " | " and each further column.
  QString descCombo() const;
  // The several-values dialog over the frame's table, the keys in
  // `selecionados` preselected: the tree dialog for a masked code, else the
  // linear one. The list ends holding the final selection.
  void abrirselecao(QStringList& selecionados, const QString& filtro, const QString& camposadicionais);

 protected:
  std::unique_ptr<db::Query> qrTabelaPesquisa;
  core::TQueryBuilder* fBuilder = nullptr;
  QString fTexto, fCampo, fValorInativo;
};

}  // namespace kelpo::ui
