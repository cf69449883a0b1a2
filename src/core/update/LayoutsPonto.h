// The ACJEF and AFDT file layouts every installation receives, kept as data
// for the layout engine's tables.
#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace kelpo::core::layoutsponto {

struct TCampoLayoutPadrao {
  TCampoLayoutPadrao(QString descricao_, int inicio_, int fim_, char tipo_, QString valor_,
                     char formato_ = 'N', QString mascara_ = {}, char alinhamento_ = 'E',
                     QString preenchimento_ = {}, bool obrigatorio_ = true)
      : descricao(std::move(descricao_)),
        inicio(inicio_),
        fim(fim_),
        tipo(tipo_),
        valor(std::move(valor_)),
        formato(formato_),
        mascara(std::move(mascara_)),
        alinhamento(alinhamento_),
        preenchimento(std::move(preenchimento_)),
        obrigatorio(obrigatorio_) {}

  QString descricao;
  int inicio = 0;
  int fim = 0;
  char tipo = 'C';  // S sequential, V fixed value, C column of `tabela`
  QString valor;    // S: the manual counter's name (empty: the record's counter); V: the value; C: the column
  char formato = 'N';
  QString mascara;
  char alinhamento = 'E';
  QString preenchimento;  // empty: the engine's default
  bool obrigatorio = true;
};

struct TRegistroLayoutPadrao {
  QString nome;
  char tipoGeracao = 'G';
  QString tabela;
  std::vector<TCampoLayoutPadrao> campos;
};

struct TLayoutPadrao {
  QString nome;
  QString tabela;
  std::vector<TRegistroLayoutPadrao> registros;  // codes "0001" on, in order
};

const TLayoutPadrao& acjef();
const TLayoutPadrao& afdt();

}  // namespace kelpo::core::layoutsponto
