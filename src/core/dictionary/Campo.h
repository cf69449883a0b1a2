// Columns of the data dictionary: the field interface shared by tables and
// views, a table column (TCampo) and a computed view column (TFieldExpression).
#pragma once

#include <QString>
#include <memory>
#include <vector>

namespace kelpo::core {

// Ordinals are fixed: code compares them.
enum TTipo {
  tcChar,
  tcVarchar,
  tcText,
  tcInt,
  tcLongInt,
  tcAutoInt,
  tcAutoLongInt,
  tcTime,
  tcTimeStamp,
  tcLongText,
  tcBlob,
  tcLongBlob,
  tcDecimal,
  tcDate
};
enum TNulo { tcNull, tcNotNull };
enum TXMLElemento { tcElemento, tcGrupo, tcAtributo };
enum TUnico { tcNotUnique, tcUnique };
enum TFK { tfRestrict, tfCascade };

inline bool isAutoIncremento(TTipo t) {
  return t == tcAutoInt || t == tcAutoLongInt;
}

class IField {
 public:
  virtual ~IField() = default;
  virtual QString getNome(bool lwCase) const = 0;
  virtual QString getTitulo() const = 0;
  virtual QString getDescricao() const = 0;
  virtual TTipo getTipo() const = 0;
  virtual int getTamanho() const = 0;
  virtual int getPrecisao() const = 0;
  virtual void setTitulo(const QString& titulo) = 0;
  virtual void setDescricao(const QString& descricao) = 0;
  virtual void setTamanho(int tamanho) = 0;
  virtual void setPrecisao(int precisao) = 0;
  virtual void SetIdentificador(bool value) = 0;
  virtual bool IsIdentificador() const = 0;
};

using TFields = std::vector<IField*>;

// The optional trailing arguments of every constructor.
struct TCampoExtras {
  QString put;  // pick-list provider name
  QString nameCheck;
  QString nameCampoPai;
  TXMLElemento tipoElemento = tcElemento;
};

class TCampo : public IField {
 public:
  TCampo(const QString& nome, const QString& descricao, TTipo tipo, TNulo nulo,
         const QString& valorDefault = {}, const TCampoExtras& extras = {});
  TCampo(const QString& nome, const QString& descricao, TTipo tipo, int tamanho, TNulo nulo,
         const QString& valorDefault = {}, const TCampoExtras& extras = {});
  TCampo(const QString& nome, const QString& descricao, TTipo tipo, int tamanho, int precisao, TNulo nulo,
         const QString& valorDefault = {}, const TCampoExtras& extras = {});
  TCampo(const QString& nome, const QString& titulo, const QString& descricao, TTipo tipo, int tamanho,
         int precisao, TNulo nulo, const QString& valorDefault = {}, const TCampoExtras& extras = {});

  QString getNome(bool lwCase = false) const override { return lwCase ? nome_.toLower() : nome_; }
  QString getTitulo() const override { return titulo_; }
  QString getDescricao() const override { return descricao_; }
  TTipo getTipo() const override { return tipo_; }
  int getTamanho() const override { return tamanho_; }
  int getPrecisao() const override { return precisao_; }
  void setTitulo(const QString& titulo) override { titulo_ = titulo; }
  void setDescricao(const QString& descricao) override { descricao_ = descricao; }
  void setTamanho(int tamanho) override { tamanho_ = tamanho; }
  void setPrecisao(int precisao) override { precisao_ = precisao; }
  void SetIdentificador(bool value) override { identificador_ = value; }
  bool IsIdentificador() const override { return identificador_; }

  void setTipo(TTipo tipo) { tipo_ = tipo; }
  void setNulo(TNulo nulo) { nulo_ = nulo; }
  void setValorDefault(const QString& valorDefault) { default_ = valorDefault; }
  TNulo getNulo() const { return nulo_; }
  bool isNull() const { return nulo_ == tcNull; }
  QString getDefault() const { return default_; }
  QString getNameCheck() const { return nameCheck_; }
  QString getNameCampoPai() const { return nameCampoPai_; }
  TXMLElemento getTipoElemento() const { return tipoElemento_; }
  // The pick-list provider's name, empty when the column has none.
  QString listPutProcedure() const { return put_; }
  // A column holding a password, token or similar secret: audit trails
  // record that it changed, never its value.
  void setSegredo(bool segredo) { segredo_ = segredo; }
  bool isSegredo() const { return segredo_; }

  // Name, description, type, size, precision, null kind, default and the
  // secret flag only.
  std::unique_ptr<TCampo> clone() const;

 private:
  QString nome_;
  QString titulo_;
  QString descricao_;
  TTipo tipo_;
  int tamanho_ = 0;
  int precisao_ = 0;
  TNulo nulo_ = tcNull;
  QString default_;
  QString put_;
  QString nameCampoPai_;
  QString nameCheck_;
  TXMLElemento tipoElemento_ = tcElemento;
  bool identificador_ = false;
  bool segredo_ = false;
};

using TCampos = std::vector<TCampo*>;

class TFieldExpression : public IField {
 public:
  TFieldExpression(const QString& expressao, const QString& alias, const QString& descricao, TTipo tipo,
                   int tamanho = 0, int precisao = 0);

  // Runs the other way round from TCampo: true gives the expression as written.
  QString getNome(bool lwCase = false) const override { return lwCase ? nome_ : nome_.toLower(); }
  QString getAlias() const { return alias_; }
  QString getTitulo() const override { return titulo_; }
  QString getDescricao() const override { return descricao_; }
  TTipo getTipo() const override { return tipo_; }
  int getTamanho() const override { return tamanho_; }
  int getPrecisao() const override { return precisao_; }
  void setTitulo(const QString& titulo) override { titulo_ = titulo; }
  void setDescricao(const QString& descricao) override { descricao_ = descricao; }
  void setTamanho(int tamanho) override { tamanho_ = tamanho; }
  void setPrecisao(int precisao) override { precisao_ = precisao; }
  void SetIdentificador(bool) override {}
  bool IsIdentificador() const override { return false; }

 private:
  QString nome_;
  QString titulo_;
  QString alias_;
  QString descricao_;
  TTipo tipo_;
  int tamanho_;
  int precisao_;
};

}  // namespace kelpo::core
